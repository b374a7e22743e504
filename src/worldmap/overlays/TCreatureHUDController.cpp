/*
 * Brings one creature's display from incubation into the scene and keeps it current. The setters
 * merely store values; update() takes the item if it is ready, passes on the record, then sets
 * stacking and position. Until an item has been taken, update() has no visible effect and can
 * simply be called again.
 */
#include "worldmap/overlays/TCreatureHUDController.h"

#include "worldmap/overlays/IncubatedItemRelease.h"
#include "worldmap/overlays/TCreatureHUDQmlRenderInfo.h"

#include <QQmlIncubator>
#include <QQuickItem>

#include <cmath>

namespace zarno::worldmap {

namespace {

// The item is one unscaled field wide; its anchor is the top centre.
constexpr double HudItemHalfWidth = 16.0;
constexpr double HudOwnPlayerZ = 9999.0;

} // namespace

TCreatureHUDController::TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pParentItem)
    : m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
    , m_pRenderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
    if (m_pIncubator && m_pIncubator->isReady())
        update();
}

TCreatureHUDController::~TCreatureHUDController()
{
    releaseIncubatedItem(m_pIncubator.get(), m_pItem);
}

void TCreatureHUDController::takeItem()
{
    if (m_pItem || !m_pIncubator || !m_pIncubator->isReady())
        return;
    QObject* pObject = m_pIncubator->object();
    // From here the controller holds the object itself. Dropping the incubator keeps the
    // destructor from deleting the object a second time through it.
    m_pIncubator.reset();
    m_pItem = qobject_cast<QQuickItem*>(pObject);
    // An object that is no QQuickItem is discarded, and with the incubator gone there is no
    // further attempt.
    if (!m_pItem) {
        delete pObject;
        return;
    }
    // The info is set before the item gets its parent, so the item enters the scene with its data
    // source in place.
    m_pItem->setProperty("creatureHUDInfo", QVariant::fromValue(static_cast<QObject*>(m_pRenderInfo.get())));
    m_pItem->setParentItem(m_pParentItem);
}

void TCreatureHUDController::update()
{
    takeItem();
    if (!m_pItem)
        return;
    m_pRenderInfo->update(m_Data);
    // z is written only when the own-player state changes, starting from false.
    if (m_Data.ownPlayer != m_IsOnTop) {
        m_IsOnTop = m_Data.ownPlayer;
        m_pItem->setProperty("z", m_IsOnTop ? HudOwnPlayerZ : 0.0);
    }
    placeItem();
}

void TCreatureHUDController::placeItem()
{
    // Adding 0.5 before floor rounds x to the nearest pixel: a field at x 100, 64 wide, gives
    // floor(116.5) = 116. y is rounded down.
    const QPointF Position(
        std::floor(m_FieldRect.x() + m_FieldRect.width() * 0.5 - HudItemHalfWidth + 0.5), std::floor(m_FieldRect.y()));
    if (Position != m_pItem->position())
        m_pItem->setPosition(Position);
}

} // namespace zarno::worldmap
