#pragma once

#include "shared/geometry/TCoordinate.h"

namespace zarno::worldmap {

class TWorldMapCoordinate;
class TWorldMapSubfieldExtent;

// One world pixel of a floor: a field is 32 subfield units wide and high; the floor is not subdivided.
class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate
{
public:
    static constexpr qint32 SubfieldsPerField = 32;

    TWorldMapSubfieldCoordinate() = default;
    TWorldMapSubfieldCoordinate(qint32 SubfieldX, qint32 SubfieldY, qint32 Z);
    // The centre of the field.
    explicit TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& Field);

    static TWorldMapSubfieldCoordinate topLeftOfField(const TWorldMapCoordinate& Field);

    qint32 subfieldX() const { return x; }
    qint32 subfieldY() const { return y; }

    TWorldMapSubfieldCoordinate translated(const TWorldMapSubfieldExtent& Extent) const;
};

} // namespace zarno::worldmap
