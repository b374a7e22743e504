/*
 * Holds the numbers of one field and connects them to a QML item that is created asynchronously.
 * Position and numbers may arrive before the item exists: they are stored, and the item receives
 * the position when it is taken from the incubator. From then on the item reads entries by index
 * through the controller and learns of changes from the itemsChanged signal.
 */
#include "worldmap/overlays/TNumericEffecstItemController.h"

#include "worldmap/overlays/IncubatedItemRelease.h"
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

namespace zarno::worldmap {

TNumericEffecstItemController::TNumericEffecstItemController(
    std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem* pOuterParent)
    : m_pIncubator(std::move(pIncubator))
    , m_pOuterParent(pOuterParent)
{
    // The item gets this object as a property while C++ holds it by shared pointer, so the QML
    // engine must not delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TNumericEffecstItemController::~TNumericEffecstItemController()
{
    // At most one of the two is set: the incubator until the item is taken, the item afterwards.
    releaseIncubatedItem(m_pIncubator.get(), m_pItem);
}

const zarno::effects::TNumericEffectItem* TNumericEffecstItemController::entry(int Index) const
{
    // With three entries the indexes 0 to 2 are valid. The returned pointer lasts only until
    // setItems replaces the list.
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_Items.size())
        return nullptr;
    return &m_Items[static_cast<std::size_t>(Index)];
}

QString TNumericEffecstItemController::getTextForIndex(int Index) const
{
    const auto* pEntry = entry(Index);
    return pEntry ? pEntry->text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int Index) const
{
    const auto* pEntry = entry(Index);
    return pEntry ? pEntry->color : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int Index) const
{
    const auto* pEntry = entry(Index);
    return pEntry ? pEntry->effectPercent : 0.0;
}

int TNumericEffecstItemController::itemCount() const
{
    return static_cast<int>(m_Items.size());
}

void TNumericEffecstItemController::setPosition(const QPoint& Position)
{
    m_Position = Position;
    if (m_pItem) {
        // The overlay sets the items right after the position, and that announces them with the new position.
        m_pItem->setPosition(Position);
    }
}

void TNumericEffecstItemController::setItems(const std::vector<zarno::effects::TNumericEffectItem>& Items)
{
    m_Items = Items;
    // Emitted even for equal numbers, because setPosition relies on it to announce a move.
    Q_EMIT itemsChanged();
}

void TNumericEffecstItemController::takeItemWhenReady()
{
    if (m_pItem || !m_pIncubator || !m_pIncubator->isReady())
        return;
    QObject* pObject = m_pIncubator->object();
    // The object is fetched first because the incubator goes here. Without an incubator later
    // calls return early, even when the object was no QQuickItem.
    m_pIncubator.reset();
    m_pItem = qobject_cast<QQuickItem*>(pObject);
    if (!m_pItem) {
        delete pObject;
        return;
    }
    // Controller, outer parent and position are set before the item enters the scene, so it does
    // not first appear without them.
    m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
    m_pItem->setProperty("outerParent", QVariant::fromValue(static_cast<QObject*>(m_pOuterParent)));
    m_pItem->setPosition(m_Position);
    m_pItem->setParentItem(m_pOuterParent);
}

} // namespace zarno::worldmap
