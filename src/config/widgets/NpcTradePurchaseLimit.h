#pragma once

#include <cstdint>

namespace zarno::config {

struct TNpcTradeOptions;

// What one NPC purchase may offer at most. Wares come singly or in shopping bags (gold trades only, when the
// player asked for bags); the bags cost money and weight of their own.
struct TPurchaseLimitInput
{
    uint64_t balance = 0;
    uint32_t freeCapacity = 0;
    uint32_t unitPrice = 0;
    uint32_t unitWeight = 0;
    bool isStackable = false;
    bool isGoldTrade = true;
};

uint32_t calculatePurchaseLimit(const TPurchaseLimitInput& Input, const TNpcTradeOptions& Options);

} // namespace zarno::config
