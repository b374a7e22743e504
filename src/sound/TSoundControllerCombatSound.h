#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "effects/TEffectSoundEntry.h"
#include "sound/TSoundControllerBase.h"

#include <vector>

namespace zarno::sound {

// Plays the effect sounds of the session's graphical effects once each, quieter the farther they are from the
// player.
class TSoundControllerCombatSound : public TSoundControllerBase
{
public:
    using TSoundControllerBase::TSoundControllerBase;

    // Effects of one batch that resolve to the same sound play once, the loudest kept.
    void playEffectSounds(const std::vector<TEffectSoundEntry>& Entries);
    // The distance modifier of a sound at Position: 100 at the player, less by a step per field.
    quint8 distanceModifier(const zarno::worldmap::TWorldMapCoordinate& Position) const;

    const zarno::worldmap::TWorldMapCoordinate& playerPosition() const { return m_PlayerPosition; }
    void setPlayerPosition(const zarno::worldmap::TWorldMapCoordinate& Position) { m_PlayerPosition = Position; }
    // Every player of the batch effects stops; they go back to the pool at the next update.
    void silence() { stopSingleShotPlayers(); }

private:
    zarno::worldmap::TWorldMapCoordinate m_PlayerPosition { 0, 0, 0 };
};

} // namespace zarno::sound
