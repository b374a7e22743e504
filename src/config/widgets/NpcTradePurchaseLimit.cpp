#include "config/widgets/NpcTradePurchaseLimit.h"

#include "config/widgets/TNpcTradeOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::config {

namespace {

constexpr uint64_t NoLimit = std::numeric_limits<uint32_t>::max();
constexpr uint64_t BagPrice = 20;
constexpr uint64_t BagWeight = 1800;

// Whole bags first, then single wares from what is left after paying for one more bag. Computed in 64 bits
// and double: a price times 2000 overflows 32 bits. A free or weightless ware in bags is limited by the bags alone.
uint64_t limitOf(uint64_t Available, uint64_t UnitAmount, uint64_t BagItems, uint64_t BagExtra, bool UseBags)
{
    if (!UseBags) {
        return UnitAmount == 0 ? NoLimit : static_cast<uint64_t>(std::floor(double(Available) / double(UnitAmount)));
    }
    const uint64_t BagAmount = UnitAmount * BagItems + BagExtra;
    const auto Bags = static_cast<uint64_t>(std::floor(double(Available) / double(BagAmount)));
    uint64_t Limit = BagItems * Bags;
    const double Rest = double(Available) - (double(BagAmount) * double(Bags) + double(BagExtra));
    if (Rest > 0 && UnitAmount != 0) {
        Limit += static_cast<uint64_t>(std::floor(Rest / double(UnitAmount)));
    }
    return Limit;
}

} // namespace

uint32_t calculatePurchaseLimit(const TPurchaseLimitInput& Input, const TNpcTradeOptions& Options)
{
    const bool UseBags = Options.purchaseShoppingBagWhenBuying && Input.isGoldTrade;
    const uint64_t BagItems = Input.isStackable ? 2000 : 20;
    // A free ware still needs its bags paid for.
    const uint64_t MoneyLimit = limitOf(Input.balance, Input.unitPrice, BagItems, BagPrice, UseBags);
    uint64_t CapacityLimit = NoLimit;
    if (!Options.ignoreCapacityWhenBuying) {
        CapacityLimit = limitOf(Input.freeCapacity, Input.unitWeight, BagItems, BagWeight, UseBags);
    }
    const uint64_t TradeMaximum = Input.isStackable ? 10000 : 100;
    return static_cast<uint32_t>(std::min({ MoneyLimit, CapacityLimit, TradeMaximum }));
}

} // namespace zarno::config
