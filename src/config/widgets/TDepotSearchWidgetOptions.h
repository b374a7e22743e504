/*
 * Holds the depot search settings as a plain value; operator== covers all three fields, so
 * toggling showLockerOnly alone is enough for the setter in TSidebarOptions to store and signal.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Depot search widget settings.
struct TDepotSearchWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    bool showLockerOnly = false;

    bool operator==(const TDepotSearchWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized, showLockerOnly)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.showLockerOnly);
    }
    bool operator!=(const TDepotSearchWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
