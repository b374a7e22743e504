#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// An outfit's four palette colours and its two add-ons.
class TOutfitConfiguration
{
public:
    quint8 head = 0;
    quint8 torso = 0;
    quint8 legs = 0;
    quint8 detail = 0;
    bool firstAddon = false;
    bool secondAddon = false;
};

inline bool operator==(const TOutfitConfiguration& A, const TOutfitConfiguration& B)
{
    return A.head == B.head && A.torso == B.torso && A.legs == B.legs && A.detail == B.detail
           && A.firstAddon == B.firstAddon && A.secondAddon == B.secondAddon;
}

} // namespace zarno::appearances
