/*
 * Holds one tracker's settings as a plain value; TSidebarOptions keeps two separate instances,
 * bestiary and bosstiary, so changing one leaves the other alone.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Bestiary and bosstiary tracker sorting.
struct TCreatureTrackerWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    int32_t sortKey = 0;
    int32_t sortOrder = 0;

    bool operator==(const TCreatureTrackerWidgetOptions& Other) const
    {
        // sortKey and sortOrder both count, so a change to either one alone makes the values
        // differ.
        return std::tie(contentHeight, contentMaximized, sortKey, sortOrder)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.sortKey, Other.sortOrder);
    }
    bool operator!=(const TCreatureTrackerWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
