#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::sound {

// One sound of a graphical effect, to be played at a place of the map.
struct TEffectSoundEntry
{
    zarno::worldmap::TWorldMapCoordinate position;
    quint16 soundEffectId = 0;
    // 0 plays at once; 1 and 2 after the storage's delay.
    qint32 delayKind = 0;
    // 0 none, 1 the player's own, 2 other players', 3 creatures'.
    qint32 source = 0;
    // Client-clock milliseconds; 0 for sounds played at once.
    qint64 dueTime = 0;
    bool played = false;
};

} // namespace zarno::sound
