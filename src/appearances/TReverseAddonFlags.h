#pragma once

namespace zarno::appearances {

class TAppearanceType;

// Looks in which an outfit draws its second add-on below its first.
class TReverseAddonFlags
{
public:
    static TReverseAddonFlags of(const TAppearanceType& Type);
    // Look directions 0 north, 1 east, 2 south, 3 west; any other gives false.
    bool isReversed(unsigned Direction) const;

    bool east = false;
    bool west = false;
    bool north = false;
    bool south = false;
};

} // namespace zarno::appearances
