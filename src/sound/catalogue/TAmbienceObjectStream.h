#pragma once

#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

#include <map>
#include <vector>

namespace zarno::sound {

// A looping sound chosen by how many objects of the counted appearance types are near the player.
struct TAmbienceObjectStream
{
    quint16 id = 0;
    std::vector<quint16> countedAppearanceTypes;
    // Object count to the sound that loops for it.
    std::map<quint32, TSoundEffectID> loopingSoundsByCount;
    quint32 maxSoundDistance = 10;
};

} // namespace zarno::sound
