#pragma once

#include "appearances/TOutfitConfiguration.h"

#include <QtGlobal>

namespace zarno::tutorial {

// The outfit the tutorial character wears: its type and its colours and add-ons.
struct TSessiondumpOutfit
{
    quint16 outfitTypeId = 0;
    zarno::appearances::TOutfitConfiguration configuration;
};

} // namespace zarno::tutorial
