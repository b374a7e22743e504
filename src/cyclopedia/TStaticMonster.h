#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace zarno::cyclopedia {

// A bestiary monster or a boss as the static data file describes it.
struct TStaticMonster
{
    quint16 raceId = 0;
    QString name;
    quint16 lookType = 0;
    // When not 0 the monster is shown as this object type instead of an outfit.
    quint16 objectLookType = 0;
    // Head, torso, legs, detail as palette indices.
    std::array<quint8, 4> colours {};
    bool addon1 = false;
    bool addon2 = false;
    quint8 unlisted = 0;
};

} // namespace zarno::cyclopedia
