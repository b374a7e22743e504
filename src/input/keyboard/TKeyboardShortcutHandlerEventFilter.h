#pragma once

#include <QKeySequence>
#include <QObject>

#include <set>

namespace zarno::input {

class TKeyboardShortcutHandler;

// Application-wide filter of the hotkeys: it hands presses of bound key sequences to its handler, which decides
// whether the press is consumed. The set of bound sequences keeps every other key press cheap.
class TKeyboardShortcutHandlerEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler);
    ~TKeyboardShortcutHandlerEventFilter() override;

    std::set<QKeySequence>& boundKeySequences() { return m_BoundKeySequences; }
    const std::set<QKeySequence>& boundKeySequences() const { return m_BoundKeySequences; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    TKeyboardShortcutHandler* m_pHandler;
    std::set<QKeySequence> m_BoundKeySequences;
};

} // namespace zarno::input
