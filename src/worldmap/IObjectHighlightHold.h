#pragma once

#include <memory>

namespace zarno::worldmap {

// Something on screen that keeps the map's highlighted object as it is while it shows (the right-click menu of the
// game window, opened for that object). The game window registers its menu here, so the map names no view.
class IObjectHighlightHold
{
public:
    virtual ~IObjectHighlightHold() = default;

    virtual bool holdsObjectHighlight() const = 0;

    // The process-wide hold, set and cleared with the game window's menu; not owned.
    static void setInstance(const std::shared_ptr<IObjectHighlightHold>& pHold);
    // Whether a hold is registered and holds the highlight now.
    static bool isHighlightHeld();
};

} // namespace zarno::worldmap
