/*
 * Keeps the VIP widget's height, maximized flag, sort order and two display switches, and compares
 * them as one tuple of references.
 */
#pragma once

#include <QList>
#include <cstdint>
#include <tuple>

namespace zarno::config {

// VIP widget sorting and filters.
struct TVipWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    // The sequence counts in the comparison: { 1, 2 } and { 2, 1 } are unequal.
    QList<int> vipSortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;

    bool operator==(const TVipWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized, vipSortOrder, hideOfflineVips, showGrouped)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.vipSortOrder, Other.hideOfflineVips,
                Other.showGrouped);
    }
    bool operator!=(const TVipWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
