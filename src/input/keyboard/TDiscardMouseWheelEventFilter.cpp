/*
 * Consumes wheel events by returning true, so the watched object never gets them, and leaves other
 * events to the base class.
 */
#include "input/keyboard/TDiscardMouseWheelEventFilter.h"

#include "actionhandlers/InputLogging.h"

#include <QEvent>

namespace zarno::input {

bool TDiscardMouseWheelEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::Wheel) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    qCDebug(lcInput) << "Wheel Event";
    return true;
}

} // namespace zarno::input
