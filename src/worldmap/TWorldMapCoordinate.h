#pragma once

#include <QtGlobal>

namespace zarno::worldmap {

// A position in the game world: x and y on the map grid, z the floor.
class TWorldMapCoordinate
{
public:
    TWorldMapCoordinate() = default;
    TWorldMapCoordinate(qint32 X, qint32 Y, qint32 Z);

    qint32 x = 0;
    qint32 y = 0;
    qint32 z = 0;
};

} // namespace zarno::worldmap
