#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"

#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class IAppearanceInstanceSpriteInfo;
class TAppearanceType;
} // namespace zarno::appearances

namespace zarno::renderer {

// One sprite to draw and the place in the painter's order it takes.
//
// Appearance instances fill the first group of fields for the sprites they show on a field (type, position,
// displacement, offset, sub-layer); the render provider then builds the drawn record from that with the
// constructor below, which fills the second group and from which the 64-bit draw-order key is computed.
class TAppearanceInstanceSpriteDrawCommandInfo
{
public:
    TAppearanceInstanceSpriteDrawCommandInfo() = default;
    // At is the field plus the pixel offset within it. The render class and layer come from the render priority
    // (see renderPriorityOfAppearanceType); the pixel position puts the sprite's bottom-right corner at the
    // field's, shifted up and left by one field per floor.
    TAppearanceInstanceSpriteDrawCommandInfo(
        std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> SpriteInfo,
        const zarno::worldmap::TWorldMapCoordinate& At, const zarno::worldmap::TWorldMapSubfieldExtent& AtOffset,
        const int& OrderIndex, unsigned RenderPriority, quint8 SubLayer);

    // Ascending keys give the painter's order: deepest floor first; within a floor by render class, by the
    // field's diagonal from the top-left, along it from left to right; on a field by layer, stack position,
    // secondary index and sub-layer.
    quint64 sortKey() const;
    // Class 1 (ground) sprites that reach more than a field beyond their content's origin are drawn with the
    // objects, so large grounds and borders do not vanish below neighbouring fields.
    int effectiveRenderClass() const;

    // What the appearance instance reports.
    const zarno::appearances::TAppearanceType* appearanceType = nullptr;
    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    zarno::worldmap::TWorldMapCoordinate position;
    zarno::worldmap::TWorldMapSubfieldExtent displacement;
    zarno::worldmap::TWorldMapSubfieldExtent movementOffset;
    // 0 the thing itself, 1 a mount, 2 an outfit over its mount.
    quint8 drawOrder = 0;
    bool isOutfit = false;

    // The drawn record.
    zarno::worldmap::TWorldMapCoordinate coordinate;
    qint32 orderIndex = 0;
    qint32 secondaryOrderIndex = 0;
    qint32 renderClass = 0;
    quint8 layer = 0;
    quint8 subLayer = 0;
    qint32 pixelX = 0;
    qint32 pixelY = 0;
};

} // namespace zarno::renderer
