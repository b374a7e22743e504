#pragma once

namespace zarno::sound {

// Which screen the game window shows, for the music that goes with it.
struct TGameWindowState
{
    // True while the start screen's background covers the game world.
    bool backgroundVisible = false;
};

} // namespace zarno::sound
