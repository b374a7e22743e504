#include "trade/TNPCTrade.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "config/widgets/NpcTradePurchaseLimit.h"
#include "config/widgets/TNpcTradeOptions.h"

#include <algorithm>

namespace zarno::trade {

TNPCTrade::TNPCTrade()
    : name(qtTrId("dummy_unknown"))
{
}

quint16 TNPCTrade::getMaximumBuyAmount(
    quint64 Balance, int Capacity, bool IgnoreCapacity, bool BuyWithBackpacks) const
{
    zarno::config::TPurchaseLimitInput Input;
    Input.balance = Balance;
    // Over capacity the player carries nothing more.
    Input.freeCapacity = static_cast<uint32_t>(std::max(Capacity, 0));
    Input.unitPrice = buyPrice;
    Input.unitWeight = weight;
    Input.isStackable = object && object->appearanceType().cumulative;
    // The caller has already decided whether bags may be bought at all.
    Input.isGoldTrade = true;
    zarno::config::TNpcTradeOptions Options;
    Options.ignoreCapacityWhenBuying = IgnoreCapacity;
    Options.purchaseShoppingBagWhenBuying = BuyWithBackpacks;
    return static_cast<quint16>(zarno::config::calculatePurchaseLimit(Input, Options));
}

} // namespace zarno::trade
