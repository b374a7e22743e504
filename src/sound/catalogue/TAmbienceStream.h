#pragma once

#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

#include <vector>

namespace zarno::sound {

// A looping background sound with numeric effects played after their delays.
struct TAmbienceStream
{
    struct TDelayedEffect
    {
        quint16 numericSoundEffectId = 0;
        // Milliseconds: the catalogue's seconds times the settings' delay multiplier.
        qint64 delay = 0;
    };

    quint16 id = 0;
    TSoundEffectID loopingSoundId = 0;
    std::vector<TDelayedEffect> delayedEffects;
};

} // namespace zarno::sound
