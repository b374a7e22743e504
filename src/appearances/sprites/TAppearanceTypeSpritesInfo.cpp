/*
 * Maps a pattern position, layer and phase to an index in one flat sprite list, where the layer
 * varies fastest, then x, y, z and the phase. patternSize() gives the length of one phase and
 * phaseCount() the number of whole phases. spritesForPattern() uses them to follow one position
 * through the animation.
 */
#include "appearances/sprites/TAppearanceTypeSpritesInfo.h"

#include "sprites/TSpriteFromSpritesheetInfo.h"

namespace zarno::appearances {

quint64 TAppearanceTypeSpritesInfo::patternSize() const
{
    // Widening the first factor makes the whole chain multiply in 64 bits.
    return quint64(patternWidth) * patternHeight * patternDepth * layers;
}

quint64 TAppearanceTypeSpritesInfo::phaseCount() const
{
    const quint64 Size = patternSize();
    // Rounds down: 50 sprites at 24 per phase give 2.
    return Size == 0 ? 0 : sprites.size() / Size;
}

// With width 4, height 3, depth 1 and 2 layers, the position x 2, y 1, z 0 at layer 1 and phase 1
// gives ((1 * 3 + 1) * 4 + 2) * 2 + 1 = 37. Only the final index is checked, so x 4 in that grid
// reads column 0 of the next row.
TAppearanceTypeSpritesInfo::TSpritePointer TAppearanceTypeSpritesInfo::sprite(
    const TSpritePattern& Pattern, quint32 Layer, quint64 Phase) const
{
    // Unsigned 64-bit arithmetic: outsized patterns land beyond the list instead of wrapping into it.
    const quint64 Index =
        (((Phase * patternDepth + Pattern.z) * patternHeight + Pattern.y) * patternWidth + Pattern.x) * layers + Layer;
    if (Index >= sprites.size()) {
        return {};
    }
    return sprites[Index];
}

std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> TAppearanceTypeSpritesInfo::spritesForPattern(
    const TSpritePattern& Pattern) const
{
    std::vector<TSpritePointer> Result;
    const quint64 Phases = phaseCount();
    Result.reserve(Phases);
    for (quint64 Phase = 0; Phase < Phases; ++Phase) {
        TSpritePointer pSprite = sprite(Pattern, 0, Phase);
        Result.push_back(pSprite ? pSprite : placeholderSprite());
    }
    return Result;
}

QRect TAppearanceTypeSpritesInfo::boundingBoxForPattern(const TSpritePattern& Pattern) const
{
    // Pattern.x is the direction. Without a box for it, the first sprite's size is used, or 32 x
    // 32 if there is no such sprite.
    if (Pattern.x < boundingBoxesPerDirection.size()) {
        return boundingBoxesPerDirection[Pattern.x];
    }
    if (sprites.empty() || !sprites.front()) {
        return QRect(0, 0, 32, 32);
    }
    return QRect(0, 0, sprites.front()->width, sprites.front()->height);
}

const TAppearanceTypeSpritesInfo::TSpritePointer& TAppearanceTypeSpritesInfo::placeholderSprite()
{
    static const TSpritePointer Placeholder = std::make_shared<zarno::sprites::TSpriteFromSpritesheetInfo>();
    return Placeholder;
}

} // namespace zarno::appearances
