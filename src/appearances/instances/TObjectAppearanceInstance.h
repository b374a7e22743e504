#pragma once

#include "appearances/instances/TWorldMapAppearanceInstance.h"

namespace zarno::appearances {

// An object on a map field, in a container or in a dialog. Never made on its own: one of its kinds is.
class TObjectAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;
};

} // namespace zarno::appearances
