#pragma once

#include "shared/geometry/TWorldMapCuboid.h"

#include <QByteArray>
#include <QtGlobal>

namespace zarno::cyclopedia {

// One house's map picture and the area it covers.
struct TStaticMapEntry
{
    quint32 houseId = 0;
    zarno::worldmap::TWorldMapCuboid area;
    QByteArray image;
};

} // namespace zarno::cyclopedia
