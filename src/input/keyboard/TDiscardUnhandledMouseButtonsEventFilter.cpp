/*
 * Strips all buttons but left and right from mouse events by queuing a reduced copy and consuming
 * the original; events without such buttons pass unchanged.
 */
#include "input/keyboard/TDiscardUnhandledMouseButtonsEventFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace zarno::input {

namespace {

constexpr Qt::MouseButtons handledMouseButtonsOfDiscardFilter = Qt::LeftButton | Qt::RightButton;

bool isMouseButtonEventOfDiscardFilter(QEvent::Type Type)
{
    return Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease || Type == QEvent::MouseButtonDblClick
        || Type == QEvent::MouseMove;
}

} // namespace

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!isMouseButtonEventOfDiscardFilter(pEvent->type())) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);
    // button() is what caused the event and buttons() what is held, so a left press made while the
    // middle button is down is caught too.
    const Qt::MouseButtons AllButtons = pMouseEvent->button() | pMouseEvent->buttons();
    if ((AllButtons & ~handledMouseButtonsOfDiscardFilter) == Qt::NoButton) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    // The copy carries no foreign button and therefore passes this filter.
    const auto Button
        = static_cast<Qt::MouseButton>(static_cast<int>(pMouseEvent->button() & handledMouseButtonsOfDiscardFilter));
    // postEvent takes ownership of the heap copy and delivers it later from the event loop, after
    // this call has returned.
    QCoreApplication::postEvent(pWatched,
        new QMouseEvent(pMouseEvent->type(), pMouseEvent->localPos(), pMouseEvent->windowPos(),
            pMouseEvent->screenPos(), Button, pMouseEvent->buttons() & handledMouseButtonsOfDiscardFilter,
            pMouseEvent->modifiers()));
    return true;
}

} // namespace zarno::input
