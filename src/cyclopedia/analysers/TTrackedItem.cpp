/*
 * Builds a tracked item from an object instance and picks the name to show for it, going from the
 * most specific source to the placeholder text.
 */
#include "cyclopedia/analysers/TTrackedItem.h"

#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TAppearanceInstance.h"

namespace zarno::cyclopedia {

TTrackedItem::TTrackedItem(std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance, qint32 StartSeconds)
    : instance(std::move(pInstance))
    , recordStart(StartSeconds)
{
    // Reads the member, since the parameter has been moved from; without an instance the type
    // stays 0.
    if (instance) {
        objectType = instance->appearanceType().id;
    }
}

QString trackedItemDisplayName(const TTrackedItem& Item)
{
    if (!Item.instance) {
        return qtTrId("dummy_unknown");
    }
    const auto& Type = Item.instance->appearanceType();
    // A market name that is not empty wins, even for coins.
    if (const auto pMarket = Type.getMarketProperties(); pMarket && !pMarket->name.isEmpty()) {
        return pMarket->name;
    }
    const auto& Special = zarno::appearances::specialMeaningAppearanceIds;
    // Type 0 means no type, so it must not match a coin id that is 0.
    if (Item.objectType != 0) {
        if (Item.objectType == Special.goldCoinId) {
            return qtTrId("gold_coin");
        }
        if (Item.objectType == Special.platinumCoinId) {
            return qtTrId("platinum_coin");
        }
        if (Item.objectType == Special.crystalCoinId) {
            return qtTrId("crystal_coin");
        }
    }
    return Type.name.isEmpty() ? qtTrId("dummy_unknown") : Type.name;
}

} // namespace zarno::cyclopedia
