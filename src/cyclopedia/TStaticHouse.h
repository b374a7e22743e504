/*
 * Holds one house of the static data: its texts, size, beds and rent, what kind it is and where it
 * lies.
 */
#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

struct TStaticHouse
{
    quint32 houseId = 0;
    QString name;
    QString description;
    quint16 size = 0;
    quint8 beds = 0;
    qint32 rent = 0;
    QString town;
    bool guildhall = false;
    bool shop = false;
    zarno::worldmap::TWorldMapCoordinate position;
};

} // namespace zarno::cyclopedia
