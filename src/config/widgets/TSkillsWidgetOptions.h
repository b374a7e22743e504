/*
 * Keeps the skills widget's height and maximized flag plus a set of hidden progress bars, and
 * compares all three.
 */
#pragma once

#include <cstdint>
#include <set>
#include <tuple>

namespace zarno::config {

// Skills widget: which progress bars the user hid.
struct TSkillsWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    // Holds each number once and in ascending order, so the order of hiding cannot make two
    // options unequal.
    std::set<int> invisibleProgressBars;

    bool operator==(const TSkillsWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized, invisibleProgressBars)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.invisibleProgressBars);
    }
    bool operator!=(const TSkillsWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
