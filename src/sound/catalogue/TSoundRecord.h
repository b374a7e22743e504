#pragma once

#include "sound/playback/ESoundDataType.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QString>

namespace zarno::sound {

// One sound file of the catalogue and how the cache keeps its data.
struct TSoundRecord
{
    TSoundEffectID id = 0;
    // 0 nothing refers to it; 1 music; 2 ambience loop; 3 ambience single sound; 4 object loop; 5 creature noise;
    // 6 any other effect.
    qint32 memoryPriority = 0;
    ESoundDataType storedDataType = SOUND_DATA_FILE;
    ESoundDataType playableDataType = SOUND_DATA_FILE;
    // Used as a bool: unused playable data stays for the caching time (1) or goes at once (0).
    qint32 keepForCachingTime = 0;
    QString filename;
    // Only for descriptions.
    QString originalFilename;
};

} // namespace zarno::sound
