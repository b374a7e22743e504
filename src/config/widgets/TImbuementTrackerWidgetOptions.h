/*
 * Holds the imbuement tracker's settings as a plain value compared field by field.
 */
#pragma once

#include <cstdint>
#include <tuple>

namespace zarno::config {

// Imbuement tracker filters.
struct TImbuementTrackerWidgetOptions
{
    int32_t contentHeight = 0;
    bool contentMaximized = true;
    // The four filters start switched on and are independent flags, so nothing here stops all of
    // them from being off at once.
    bool showAlmostGone = true;
    bool showUsed = true;
    bool showAlmostNew = true;
    bool showEmptySlots = true;

    bool operator==(const TImbuementTrackerWidgetOptions& Other) const
    {
        return std::tie(contentHeight, contentMaximized, showAlmostGone, showUsed, showAlmostNew, showEmptySlots)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.showAlmostGone, Other.showUsed,
                Other.showAlmostNew, Other.showEmptySlots);
    }
    bool operator!=(const TImbuementTrackerWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
