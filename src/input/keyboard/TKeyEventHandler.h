#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {

class TKeyboardStatusStorage;

// Application-wide filter that reports every key press and release to the keyboard status storage, so that held
// keys can walk the character. It never consumes an event: hotkeys and the focused item still see every key.
class TKeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage);
    ~TKeyEventHandler() override;

    const std::shared_ptr<TKeyboardStatusStorage>& keyboardStatusStorage() const { return m_pKeyboardStatusStorage; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
};

} // namespace zarno::input
