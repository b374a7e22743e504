/*
 * Extends an appearance instance with the means to add itself to a list of draw commands for a map
 * field.
 */
#pragma once

#include "appearances/instances/TAppearanceInstance.h"

#include <vector>

namespace zarno::renderer {
class TAppearanceInstanceSpriteDrawCommandInfo;
}

namespace zarno::worldmap {
class TWorldMapCoordinate;
}

namespace zarno::appearances {

// An instance that can lie on a map field.
class TWorldMapAppearanceInstance : public TAppearanceInstance
{
public:
    using TAppearanceInstance::TAppearanceInstance;

    const TWorldMapAppearanceInstance* asWorldMapInstance() const override { return this; }

    // Overrides may append several commands or none, as the podium does, so callers must not count
    // on one per instance.
    virtual void appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const;
};

} // namespace zarno::appearances
