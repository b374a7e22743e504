/*
 * Pushes a marker's rectangle, hint and bubble room into one QML item as geometry and properties.
 * The item is held by a QPointer: once it has been destroyed elsewhere, the setters do nothing and
 * itemRect is empty.
 */
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"

#include "gamewindow/tutorial/TutorialOverlayItemRelease.h"

#include <QtMath>

namespace zarno::gamewindow {

TTutorialOverlayItemController::TTutorialOverlayItemController(QQuickItem* pItem)
    : m_pItem(pItem)
{
}

TTutorialOverlayItemController::~TTutorialOverlayItemController()
{
    releaseTutorialOverlayItem(m_pItem);
}

void TTutorialOverlayItemController::setGeometry(const QRectF& Rect)
{
    if (!m_pItem)
        return;
    // Each value is floored by itself: x 10.7 with width 20.9 gives an item from 10 to 30, though
    // the marker ends at 31.6.
    m_pItem->setSize(QSizeF(qFloor(Rect.width()), qFloor(Rect.height())));
    m_pItem->setPosition(QPointF(qFloor(Rect.x()), qFloor(Rect.y())));
}

QRectF TTutorialOverlayItemController::itemRect() const
{
    if (!m_pItem)
        return QRectF();
    // The bounding rectangle is in the item's own coordinates, so only its size is used; the place
    // comes from position, relative to the visual parent.
    return QRectF(m_pItem->position(), m_pItem->boundingRect().size());
}

void TTutorialOverlayItemController::applyHint(const TTutorialOverlayHint& Hint)
{
    if (!m_pItem)
        return;
    // Setting a property to its value again changes nothing in the view, so this may run every frame.
    m_pItem->setProperty("htmlText", Hint.htmlText);
    m_pItem->setProperty("caption", qtTrId("tutorial_hint_caption"));
    m_pItem->setProperty("showBorder", Hint.showBorder);
    m_pItem->setProperty("textAnchor", Hint.textAnchor);
}

void TTutorialOverlayItemController::setRoom(const QRectF& Room)
{
    if (m_pItem)
        m_pItem->setProperty("room", Room);
}

} // namespace zarno::gamewindow
