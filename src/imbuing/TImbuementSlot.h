#pragma once

#include "imbuing/TImbuementData.h"

namespace zarno::imbuing {

// One imbuement slot of the object in the imbuing dialog.
struct TImbuementSlot
{
    TImbuementData imbuement;
    quint64 remainingDuration = 0;
    quint32 clearingGoldCost = 0;
    bool isEmpty = true;
};

} // namespace zarno::imbuing
