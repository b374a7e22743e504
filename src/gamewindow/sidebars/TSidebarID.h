#pragma once

#include <cstdint>

namespace zarno::gamewindow {

// A sidebar of the game window: right-hand ones 0, 1, 2 … from the window's edge inwards (0 holds the panels),
// left-hand ones 100, 101 … from the left edge inwards.
using TSidebarID = uint8_t;

// The outermost left sidebar; the left ones count on from here.
constexpr TSidebarID FirstLeftSidebarId = 100;

// A widget or panel that is in no sidebar.
constexpr TSidebarID NoSidebarId = 255;

} // namespace zarno::gamewindow
