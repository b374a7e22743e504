/*
 * Fills a loot cell from a loot record and turns its drop count into translated text; the loot
 * value images are set afterwards.
 */
#include "gamewindow/bestiary/TQmlLoot.h"

#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

namespace zarno::gamewindow {

TQmlLoot::TQmlLoot() = default;

// Only this constructor clears the empty flag, so a cell built without a record stays a filler.
TQmlLoot::TQmlLoot(const zarno::cyclopedia::TMonsterLoot& Loot)
    : m_AppearanceTypeID(Loot.appearanceTypeId)
    , m_LiquidType(zarno::qmlcomponents::getQmlLiquidType(Loot.appearance))
    , m_HookDirection(zarno::qmlcomponents::getQmlHookDirection(Loot.appearance))
    , m_IsEmpty(false)
    , m_SpecialEventOnly(Loot.specialEventOnly)
    , m_Name(Loot.name)
    , m_DropCount(Loot.dropCount)
{
}

TQmlLoot::~TQmlLoot() = default;

QString TQmlLoot::dropCountString() const
{
    switch (m_DropCount) {
    case 1:
        return qtTrId("monsters_dropcount_one");
    case 2:
        return qtTrId("monsters_dropcount_several");
    // Also reached by a filler cell, whose count stays 0.
    default:
        return qtTrId("monsters_unknown_data");
    }
}

void TQmlLoot::setLootValueImageSources(const QString& UnderItem, const QString& OverItem)
{
    m_LootValueImageUnder = UnderItem;
    m_LootValueImageOver = OverItem;
}

} // namespace zarno::gamewindow
