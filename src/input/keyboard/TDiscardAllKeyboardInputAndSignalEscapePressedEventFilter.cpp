/*
 * Ends each key press here while installed, emitting escapePressed first for Escape, and lets
 * other events, key releases included, go through the base class.
 */
#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"

#include <QKeyEvent>

namespace zarno::input {

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
        Q_EMIT escapePressed();
    }
    return true;
}

} // namespace zarno::input
