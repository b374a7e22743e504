/*
 * Watches mouse presses, releases and double clicks and emits clickedOutside when one lies outside
 * the watched item.
 */
#include "gamewindow/shell/TClickedOutsideEventFilter.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QRectF>

namespace zarno::gamewindow {

TClickedOutsideEventFilter::TClickedOutsideEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

TClickedOutsideEventFilter::~TClickedOutsideEventFilter() = default;

bool TClickedOutsideEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pWatchedItem == nullptr || pEvent == nullptr) {
        return false;
    }
    const QEvent::Type Type = pEvent->type();
    // Must come before the cast below, which relies on a mouse event.
    if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonRelease && Type != QEvent::MouseButtonDblClick) {
        return false;
    }
    // Both the rectangle and windowPos are in scene coordinates, so they compare directly.
    const QRectF SceneRectangle(m_pWatchedItem->mapToScene(QPointF(0.0, 0.0)), m_pWatchedItem->boundingRect().size());
    if (!SceneRectangle.contains(static_cast<QMouseEvent*>(pEvent)->windowPos())) {
        Q_EMIT clickedOutside();
    }
    // Never consumes the event, so the item under the pointer still gets the click.
    return false;
}

} // namespace zarno::gamewindow
