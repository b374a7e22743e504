/*
 * Holds a sidebar widget's content height and maximized flag and compares both, so a difference in
 * either one makes two option sets unequal.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// The settings every sidebar widget keeps.
struct TSidebarWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;

    bool operator==(const TSidebarWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized) == std::tie(Other.contentHeight, Other.contentMaximized);
    }
    bool operator!=(const TSidebarWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
