/*
 * Gathers a type's four reverse add-on fields into one value and answers by look direction whether
 * the add-on order is reversed.
 */
#include "appearances/TReverseAddonFlags.h"

#include "appearances/TAppearanceType.h"

namespace zarno::appearances {

TReverseAddonFlags TReverseAddonFlags::of(const TAppearanceType& Type)
{
    // Filled by position in the order the class declares its fields, which differs from the look
    // numbering.
    return TReverseAddonFlags{
        Type.reverseAddonsEast, Type.reverseAddonsWest, Type.reverseAddonsNorth, Type.reverseAddonsSouth};
}

bool TReverseAddonFlags::isReversed(unsigned Direction) const
{
    switch (Direction) {
    case 0:
        return north;
    case 1:
        return east;
    case 2:
        return south;
    case 3:
        return west;
    default:
        return false;
    }
}

} // namespace zarno::appearances
