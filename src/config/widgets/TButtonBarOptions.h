#pragma once

#include <vector>

namespace zarno::config {

// The button bar's layout: the button types (the values 0 to 23 of the button bar's EButtons) in display order.
struct TButtonBarOptions
{
    static constexpr int ButtonTypeCount = 24;

    std::vector<int> enabledButtons;
    std::vector<int> disabledButtons;

    // Appends every button type that is in neither list to the enabled list, so that no button gets lost.
    void complete();

    bool operator==(const TButtonBarOptions& Other) const
    {
        return enabledButtons == Other.enabledButtons && disabledButtons == Other.disabledButtons;
    }
    bool operator!=(const TButtonBarOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
