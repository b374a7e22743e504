#pragma once

#include <QtGlobal>

namespace zarno::worldmap {

class TWorldMapCoordinate;
class TWorldMapField;
class TWorldMapStorage;

// A bank hides the floors below the field.
bool fieldHidesWhatLiesBelow(const TWorldMapField& Field);

// Whether a field can be seen from the top floor: no field on the diagonal above it, (x + d, y + d, z - d) for every
// floor down to the top floor, hides what lies below. A field on the top floor is always visible.
bool isVisibleFromTopFloor(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Coordinate, qint32 TopFloor);

} // namespace zarno::worldmap
