#pragma once

#include <cstdint>

namespace zarno::creatures {

// The options that decide which marks are drawn around creatures, kept where the drawing reads them. Written by the
// client core from the options, read when marks are drawn; GUI thread only.
struct TCreatureMarkFlags
{
    std::uint8_t showPvpFrames = 0;
    std::uint8_t showCombatFrames = 0;
    std::uint8_t showTargetFrame = 0;
    std::uint8_t mouseOverHighlightingDisabled = 0;
};

TCreatureMarkFlags& creatureMarkFlags();

} // namespace zarno::creatures
