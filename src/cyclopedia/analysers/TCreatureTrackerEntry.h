#pragma once

#include "cyclopedia/TRaceInfo.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace zarno::cyclopedia {

// A tracked monster or boss with the player's kills towards its three unlock thresholds. The list model of the
// creature tracker identifies a row by its race and compares everything but the cooldown.
struct TCreatureTrackerEntry
{
    TMonsterRaceID raceID = 0;
    QString name;
    quint32 currentKills = 0;
    quint16 killsForDetails1 = 0;
    quint16 killsForDetails2 = 0;
    // The kills for the full unlock.
    quint16 killsForDetails3 = 0;
    bool isFullyUnlocked = false;
    // Seconds on the session clock; only the bosstiary tracker fills it, from the boss tracker.
    std::optional<quint32> cooldownEnd;

    TMonsterRaceID identifier() const { return raceID; }

    bool operator==(const TCreatureTrackerEntry& Other) const
    {
        return raceID == Other.raceID && name == Other.name && currentKills == Other.currentKills
            && killsForDetails1 == Other.killsForDetails1 && killsForDetails2 == Other.killsForDetails2
            && killsForDetails3 == Other.killsForDetails3 && isFullyUnlocked == Other.isFullyUnlocked;
    }
    bool operator!=(const TCreatureTrackerEntry& Other) const { return !(*this == Other); }
};

} // namespace zarno::cyclopedia
