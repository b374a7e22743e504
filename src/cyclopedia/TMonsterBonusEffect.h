#pragma once

#include "cyclopedia/TRaceInfo.h"

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

// One monster bonus effect: what it costs, whether the player unlocked it and to which race it is assigned.
struct TMonsterBonusEffect
{
    quint8 bonusEffectId = 0;
    QString name;
    QString description;
    // 0 to 2.
    int kind = 1;
    quint16 unlockPrice = 0;
    bool unlocked = false;
    // 0 while unassigned.
    TMonsterRaceID assignedRaceId = 0;
    quint32 clearPrice = 0;

    bool operator==(const TMonsterBonusEffect& Other) const
    {
        return bonusEffectId == Other.bonusEffectId && name == Other.name && description == Other.description
            && kind == Other.kind && unlockPrice == Other.unlockPrice && unlocked == Other.unlocked
            && assignedRaceId == Other.assignedRaceId && clearPrice == Other.clearPrice;
    }
    bool operator!=(const TMonsterBonusEffect& Other) const { return !(*this == Other); }
};

} // namespace zarno::cyclopedia
