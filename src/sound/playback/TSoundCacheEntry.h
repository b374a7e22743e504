#pragma once

#include "sound/playback/TPlayableSoundData.h"
#include "sound/playback/TSoundData.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

#include <vector>

namespace zarno::sound {

// The playable sound cache's data of one sound.
struct TSoundCacheEntry
{
    TSoundEffectID soundId = 0;
    // Kept between uses in the stage the sound's memory priority asks for.
    TSoundData storedData = ESoundDataState::Unavailable;
    // Made on demand for the players; dropped again when unused for the caching time.
    TPlayableSoundData playableData = ESoundDataState::NotPrepared;
    // Whole seconds of the client clock.
    qint64 lastUse = 0;
    // Tokens of the handles that use the data.
    std::vector<qint32> users;
};

} // namespace zarno::sound
