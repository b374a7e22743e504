#pragma once

namespace zarno::gamewindow {

// The side of the game view a sidebar stands on; the documents name them "right" and "left".
enum class ESidebarPosition : int {
    RIGHT = 0,
    LEFT = 1,
};

} // namespace zarno::gamewindow
