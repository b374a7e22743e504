#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

using TMonsterRaceID = quint16;

// One creature race of the bestiary or of the bosses: its name as the static data gives it and how it is drawn.
class TRaceInfo
{
public:
    TMonsterRaceID raceId = 0;
    QString name;
    quint16 outfitId = 0;
    // Non-zero: the race is drawn as this object instead of an outfit.
    quint16 objectTypeId = 0;
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    // Bosses only.
    bool isUnlisted = false;
};

} // namespace zarno::cyclopedia
