/*
 * Holds the trade window's settings as a plain value that TSidebarOptions saves under
 * npcTradeOptions and compares before signalling a change.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// NPC trade window settings; two of them decide the purchase limit.
struct TNpcTradeOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    bool showNameFilter = true;
    bool allowLargeTradesWithoutWarning = false;
    // Buying and selling keep separate sort fields with different defaults, 0 and 3, so changing
    // one leaves the other untouched.
    int32_t sortFieldWhenBuying = 0;
    int32_t sortFieldWhenSelling = 3;

    bool operator==(const TNpcTradeOptions& Other) const
    {
        // Both ties must list the fields in the same order: swapping two bools on one side still
        // compiles but compares unrelated settings.
        return std::tie(contentHeight, contentMaximized, allowSellingEquippedItems, ignoreCapacityWhenBuying,
                   purchaseShoppingBagWhenBuying, showNameFilter, allowLargeTradesWithoutWarning, sortFieldWhenBuying,
                   sortFieldWhenSelling)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.allowSellingEquippedItems,
                Other.ignoreCapacityWhenBuying, Other.purchaseShoppingBagWhenBuying, Other.showNameFilter,
                Other.allowLargeTradesWithoutWarning, Other.sortFieldWhenBuying, Other.sortFieldWhenSelling);
    }
    bool operator!=(const TNpcTradeOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
