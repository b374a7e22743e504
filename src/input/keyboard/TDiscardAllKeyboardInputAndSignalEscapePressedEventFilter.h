#pragma once

#include <QObject>

namespace zarno::input {

// Swallows every key press while a context menu or an input-blocking overlay is up; Escape is reported so the
// menu can close.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void escapePressed();
};

} // namespace zarno::input
