#pragma once

#include "animation/TSpriteAnimation.h"
#include "appearances/sprites/TSpritePattern.h"

#include <QRect>

#include <memory>
#include <vector>

namespace zarno::sprites {
class TSpriteFromSpritesheetInfo;
}

namespace zarno::appearances {

// The sprites of one frame group: the pattern grid, one placement per sprite id, the bounding boxes per
// direction and the animation. Copies share the placements.
class TAppearanceTypeSpritesInfo
{
public:
    using TSpritePointer = std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo>;

    // Pattern positions times layers, in 64 bits so that no file value can overflow it.
    quint64 patternSize() const;
    // Sprites divided by the pattern size; 0 for an empty pattern.
    quint64 phaseCount() const;
    // The placement at the pattern, layer and phase; empty beyond the list.
    TSpritePointer sprite(const TSpritePattern& Pattern, quint32 Layer, quint64 Phase) const;
    // Layer 0 at the pattern for every phase; the shared placeholder where the index is beyond the list.
    std::vector<TSpritePointer> spritesForPattern(const TSpritePattern& Pattern) const;
    QRect boundingBoxForPattern(const TSpritePattern& Pattern) const;

    // Sprite id 0, no sheet, a null rectangle: shown where a pattern has no sprite.
    static const TSpritePointer& placeholderSprite();

    quint32 patternWidth = 1;
    quint32 patternHeight = 1;
    quint32 patternDepth = 1;
    quint32 layers = 1;
    std::vector<QRect> boundingBoxesPerDirection;
    std::vector<TSpritePointer> sprites;
    bool animated = false;
    bool opaque = false;
    TSpriteAnimation animation;
};

} // namespace zarno::appearances
