#pragma once

namespace zarno::renderer {

// What a draw command is; consumers switch on it. 0 is the abstract base's answer and names no command.
enum class EScenegraphDrawCommandType : int {
    Childs = 1,
    Camera = 2,
    Opacity = 3,
    Sprite = 4,
    ColoredRectangle = 5,
};

} // namespace zarno::renderer
