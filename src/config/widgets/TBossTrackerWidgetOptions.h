/*
 * Holds the boss tracker's settings as a plain value, which the setter in TSidebarOptions stores
 * and announces only when operator== reports a difference.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Boss tracker sorting.
struct TBossTrackerWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    int32_t sortKey = 0;

    bool operator==(const TBossTrackerWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized, sortKey)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.sortKey);
    }
    bool operator!=(const TBossTrackerWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
