/*
 * Hands the two ends of the trail, its type and the player's place to a QML item as properties.
 * The ends are weak pointers, read only in updateItem, which setTargets alone calls. The trail
 * therefore follows moving markers only when setTargets is called again after their geometry was
 * set.
 */
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"

#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TutorialOverlayItemRelease.h"

namespace zarno::gamewindow {

namespace {

// A rectangle at (10, 20) of 30 by 40 gives (25, 40).
QPointF tutorialTrailCentre(const QRectF& Rect)
{
    return QPointF(Rect.x() + Rect.width() / 2, Rect.y() + Rect.height() / 2);
}

} // namespace

TTutorialOverlayMouseTrailAnimationController::TTutorialOverlayMouseTrailAnimationController(QQuickItem* pItem)
    : m_pItem(pItem)
{
}

TTutorialOverlayMouseTrailAnimationController::~TTutorialOverlayMouseTrailAnimationController()
{
    releaseTutorialOverlayItem(m_pItem);
}

QString TTutorialOverlayMouseTrailAnimationController::animationTypeName(int AnimationType)
{
    switch (AnimationType) {
    case 1:
        return QStringLiteral("draganddrop");
    case 2:
        return QStringLiteral("multiuse");
    default:
        return QStringLiteral("none");
    }
}

void TTutorialOverlayMouseTrailAnimationController::setTargets(int AnimationType,
    const std::shared_ptr<TTutorialOverlayItemController>& pSource,
    const std::shared_ptr<TTutorialOverlayItemController>& pDestination)
{
    m_AnimationType = AnimationType;
    m_pSource = pSource;
    m_pDestination = pDestination;
    updateItem();
}

void TTutorialOverlayMouseTrailAnimationController::setPlayer(const QPointF& Point, qreal FieldScale)
{
    if (!m_pItem)
        return;
    m_pItem->setProperty("playerPoint", Point);
    // Capped so that an enlarged map does not enlarge the pointer: 1.5 becomes 1, while 0.5 stays.
    m_pItem->setProperty("fieldScale", qMin<qreal>(1.0, FieldScale));
}

void TTutorialOverlayMouseTrailAnimationController::updateItem()
{
    if (!m_pItem)
        return;
    // A marker that has gone leaves its end of the trail where it was.
    if (const auto pSource = m_pSource.lock())
        m_pItem->setProperty("sourcePoint", tutorialTrailCentre(pSource->itemRect()));
    if (const auto pDestination = m_pDestination.lock())
        m_pItem->setProperty("destinationPoint", tutorialTrailCentre(pDestination->itemRect()));
    // Set after both points, so a view that reacts to the changed type already finds the new ends.
    m_pItem->setProperty("animationType", animationTypeName(m_AnimationType));
}

} // namespace zarno::gamewindow
