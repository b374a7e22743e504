#pragma once

#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"

#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class IAppearanceInstanceSpriteInfo;
class TAppearanceType;
} // namespace zarno::appearances

namespace zarno::renderer {

// One sprite that an appearance instance asks the renderer to draw.
class TAppearanceInstanceSpriteDrawCommandInfo
{
public:
    const zarno::appearances::TAppearanceType* appearanceType = nullptr;
    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    zarno::worldmap::TWorldMapCoordinate position;
    zarno::worldmap::TWorldMapSubfieldExtent displacement;
    zarno::worldmap::TWorldMapSubfieldExtent movementOffset;
    // 0 the thing itself, 1 a mount, 2 an outfit over its mount.
    quint8 drawOrder = 0;
    bool isOutfit = false;
};

} // namespace zarno::renderer
