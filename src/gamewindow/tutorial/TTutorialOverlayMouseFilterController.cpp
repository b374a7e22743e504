/*
 * Lays one item over a rectangle and releases it on destruction; when the item is already gone,
 * the QPointer is null and both do nothing.
 */
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"

#include "gamewindow/tutorial/TutorialOverlayItemRelease.h"

namespace zarno::gamewindow {

TTutorialOverlayMouseFilterController::TTutorialOverlayMouseFilterController(QQuickItem* pItem)
    : m_pItem(pItem)
{
}

TTutorialOverlayMouseFilterController::~TTutorialOverlayMouseFilterController()
{
    releaseTutorialOverlayItem(m_pItem);
}

void TTutorialOverlayMouseFilterController::setRect(const QRectF& Rect)
{
    if (!m_pItem)
        return;
    m_pItem->setSize(Rect.size());
    m_pItem->setPosition(Rect.topLeft());
}

} // namespace zarno::gamewindow
