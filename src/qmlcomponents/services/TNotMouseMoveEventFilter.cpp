/*
 * Sorts events into three groups: buttons, wheel and tracking changes are announced and consumed,
 * key presses and closing are announced and passed on, and the rest, mouse moves included, pass
 * without a signal.
 */
#include "qmlcomponents/services/TNotMouseMoveEventFilter.h"

#include <QEvent>

namespace zarno::qmlcomponents {

bool TNotMouseMoveEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        Q_EMIT notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        Q_EMIT notMouseMoveEventHappend();
        return QObject::eventFilter(pWatched, pEvent);
    default:
        return QObject::eventFilter(pWatched, pEvent);
    }
}

} // namespace zarno::qmlcomponents
