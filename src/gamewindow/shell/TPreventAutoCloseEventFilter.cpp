/*
 * Emits preventAutoClose for key, wheel and mouse button events; mouse moves and other types stay
 * silent.
 */
#include "gamewindow/shell/TPreventAutoCloseEventFilter.h"

#include <QEvent>

namespace zarno::gamewindow {

bool TPreventAutoCloseEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Q_EMIT preventAutoClose();
        break;
    default:
        break;
    }
    // QObject's own filter returns false, so the event goes on to its receiver.
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace zarno::gamewindow
