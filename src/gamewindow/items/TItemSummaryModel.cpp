/*
 * Translates one owned-item record into the values a QML delegate reads by role name. roleNames
 * publishes the names and itemData answers for a single record and role. Totals and loot pictures
 * are worked out on reading, not stored, and at most one of the two picture roles is filled at a
 * time.
 */
#include "gamewindow/items/TItemSummaryModel.h"

#include "config/TClientOptions.h"
#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow {

namespace {

// Compared directly with getColorizeLootStyle, so both numbers have to match that option's values.
// Any other style leaves both picture roles empty.
constexpr int ItemSummaryLootValueUnderMode = 1;
constexpr int ItemSummaryLootValueOverMode = 2;

} // namespace

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TItemSummaryModel::~TItemSummaryModel() = default;

QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    // Delegates find a role only by a name listed here. A new role needs an enum entry, a line
    // here and a case in itemData.
    return {
        { AppearanceTypeIDRole, "appearanceTypeID" },
        { UpgradeTierRole, "upgradeTier" },
        { NameRole, "name" },
        { InventoryAmountRole, "inventoryAmount" },
        { StashAmountRole, "stashAmount" },
        { DepotAmountRole, "depotAmount" },
        { InboxAmountRole, "inboxAmount" },
        { StoreInboxAmountRole, "storeInboxAmount" },
        { TotalAmountRole, "totalAmount" },
        { LootValueSourceUnderRole, "lootValueSourceUnder" },
        { LootValueSourceOverRole, "lootValueSourceOver" },
    };
}

QVariant TItemSummaryModel::itemData(const zarno::cyclopedia::TItemInformation& Item, int Role) const
{
    switch (Role) {
    case AppearanceTypeIDRole:
        return int(Item.objectTypeId);
    case UpgradeTierRole:
        // No tier and tier 0 read the same, which gives the sort proxy a number for every row.
        return Item.hasTier ? int(Item.tier) : 0;
    case NameRole:
        return Item.name;
    case InventoryAmountRole:
        return int(Item.inventoryAmount);
    case StashAmountRole:
        return int(Item.stashAmount);
    case DepotAmountRole:
        return int(Item.depotAmount);
    case InboxAmountRole:
        return int(Item.inboxAmount);
    case StoreInboxAmountRole:
        return int(Item.storeInboxAmount);
    case TotalAmountRole:
        // Summed from the five places: 2 carried, 10 in the stash and 1 in the inbox give 13.
        return int(Item.inventoryAmount + Item.stashAmount + Item.depotAmount + Item.inboxAmount
            + Item.storeInboxAmount);
    case LootValueSourceUnderRole:
        return lootValueSource(Item, ItemSummaryLootValueUnderMode);
    case LootValueSourceOverRole:
        return lootValueSource(Item, ItemSummaryLootValueOverMode);
    default:
        // An invalid QVariant tells Qt that there is no data for the role.
        return QVariant();
    }
}

QString TItemSummaryModel::lootValueSource(const zarno::cyclopedia::TItemInformation& Item, int Mode) const
{
    // Asked on every read, so the pictures follow a change of the option.
    if (!m_pClientOptions || Item.valueTier == 0 || m_pClientOptions->getColorizeLootStyle() != Mode) {
        return QString();
    }
    // With style 1 and value tier 3, the under role gets the glowing border for tier 3 while the
    // over role has already returned empty.
    return Mode == ItemSummaryLootValueUnderMode ? zarno::shared::containerSlotGlowingBorderUrl(Item.valueTier)
                                                 : zarno::shared::containerSlotColorEdgeUrl(Item.valueTier);
}

} // namespace zarno::gamewindow
