/*
 * Scales whole map fields up to subfield units by multiplying x and y by 32 while z passes through
 * unchanged, and shifts such positions by an extent.
 */
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"

namespace zarno::worldmap {

TWorldMapSubfieldCoordinate::TWorldMapSubfieldCoordinate(qint32 SubfieldX, qint32 SubfieldY, qint32 Z)
    : ::shared::TCoordinate(SubfieldX, SubfieldY, Z)
{
}

// Half a field is added after scaling: field (2, 3, 7) becomes (80, 112, 7), whereas
// topLeftOfField gives (64, 96, 7).
TWorldMapSubfieldCoordinate::TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& Field)
    : ::shared::TCoordinate(Field.x * SubfieldsPerField + SubfieldsPerField / 2,
        Field.y * SubfieldsPerField + SubfieldsPerField / 2, Field.z)
{
}

TWorldMapSubfieldCoordinate TWorldMapSubfieldCoordinate::topLeftOfField(const TWorldMapCoordinate& Field)
{
    return TWorldMapSubfieldCoordinate(Field.x * SubfieldsPerField, Field.y * SubfieldsPerField, Field.z);
}

TWorldMapSubfieldCoordinate TWorldMapSubfieldCoordinate::translated(const TWorldMapSubfieldExtent& Extent) const
{
    return TWorldMapSubfieldCoordinate(x + Extent.x, y + Extent.y, z + Extent.z);
}

} // namespace zarno::worldmap
