#pragma once

#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

namespace zarno::sound {

// One sound used as music.
struct TMusicTemplate
{
    quint16 id = 0;
    TSoundEffectID soundId = 0;
    // EMusicType of the catalogue.
    int musicType = 0;
};

} // namespace zarno::sound
