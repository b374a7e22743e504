#pragma once

#include "gameactions/sound/TSoundEffectID.h"
#include "sound/playback/TVolumeModifiers.h"

namespace zarno::sound {

// A numeric sound resolved to one sound of the catalogue, with its volume modifiers and pitch.
struct TEffectRequest
{
    // 0 when nothing is to be played.
    TSoundEffectID soundId = 0;
    TVolumeModifiers modifiers;
    float pitch = 1.0F;
};

} // namespace zarno::sound
