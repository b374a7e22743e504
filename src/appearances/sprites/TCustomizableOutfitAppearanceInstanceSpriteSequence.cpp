/*
 * Builds one sprite info per phase for an outfit, colouring the base and its add-ons from a
 * configuration. setOutfitConfiguration() turns the configuration into four colours and a key, and
 * setPattern() passes them on through colourLayer() for each layer of each phase. Infos already
 * built keep their colours, so a new configuration shows only after the next setPattern().
 */
#include "appearances/sprites/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

#include "appearances/sprites/TAppearanceTypeSpritesInfo.h"
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "shared/text/ColorCodes.h"

namespace zarno::appearances {

std::array<QColor, 4> TCustomizableOutfitAppearanceInstanceSpriteSequence::paletteColours(
    const TOutfitConfiguration& Configuration)
{
    // The order matters: colourKey() weights the colours by index, and the masked info receives
    // the same array.
    return { zarno::shared::createColorFromEightBitHSV(Configuration.head),
        zarno::shared::createColorFromEightBitHSV(Configuration.torso),
        zarno::shared::createColorFromEightBitHSV(Configuration.legs),
        zarno::shared::createColorFromEightBitHSV(Configuration.detail) };
}

qint32 TCustomizableOutfitAppearanceInstanceSpriteSequence::colourKey(const std::array<QColor, 4>& Colours)
{
    // The multipliers make the key depend on which part has which colour; a plain XOR would not
    // notice two parts swapping. Four opaque black entries (0xFF000000) give 0xF3000000 ^
    // 0xF9000000 ^ 0xF5000000 ^ 0xFF000000 = 0. The unsigned products may wrap, and different
    // palettes can share a key.
    const quint32 Key
        = (Colours[3].rgba() * 13u) ^ (Colours[1].rgba() * 7u) ^ (Colours[2].rgba() * 11u) ^ Colours[0].rgba();
    return static_cast<qint32>(Key);
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setOutfitConfiguration(
    const TOutfitConfiguration& Configuration)
{
    m_Configuration = Configuration;
    m_Colors = paletteColours(Configuration);
    m_ColorKey = colourKey(m_Colors);
}

TAppearanceInstanceSpriteSequence::TSpriteInfoPointer TCustomizableOutfitAppearanceInstanceSpriteSequence::colourLayer(
    const TSpritePattern& Pattern, quint64 Phase, const QRect& Rect) const
{
    auto pBase = m_pSpritesInfo->sprite(Pattern, 0, Phase);
    // Without a second layer there is no mask, so the sprite stays uncoloured. sprite() may give
    // an empty pointer here, which both kinds of info treat as sprite id 0 with size 0 x 0.
    if (m_pSpritesInfo->layers < 2) {
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pBase), Rect);
    }
    auto pMask = m_pSpritesInfo->sprite(Pattern, 1, Phase);
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
        std::move(pBase), std::move(pMask), m_Colors, m_ColorKey, Rect);
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setPattern(const TSpritePattern& Pattern,
    const TAnimationInfo& AnimationInfo, const TReverseAddonFlags& ReverseAddons, bool HonourReverseAddons)
{
    m_SpriteInfos.clear();
    const QRect Rect = m_pSpritesInfo->boundingBoxForPattern(Pattern);
    const quint64 Phases = m_pSpritesInfo->phaseCount();
    const bool Reversed = HonourReverseAddons && ReverseAddons.isReversed(Pattern.x);
    for (quint64 Phase = 0; Phase < Phases; ++Phase) {
        TLayeredAppearanceInstanceSpriteInfo::TLayers Layers;
        Layers.reserve(3);
        Layers.push_back(colourLayer(Pattern, Phase, Rect));
        const auto addFirst = [&] {
            // The add-ons are rows 1 and 2. Without the height check, a grid of height 1 and depth
            // 1 would read row 1 from the next phase.
            if (m_Configuration.firstAddon && m_pSpritesInfo->patternHeight > 1) {
                Layers.push_back(colourLayer(TSpritePattern { Pattern.x, 1, Pattern.z }, Phase, Rect));
            }
        };
        const auto addSecond = [&] {
            if (m_Configuration.secondAddon && m_pSpritesInfo->patternHeight > 2) {
                Layers.push_back(colourLayer(TSpritePattern { Pattern.x, 2, Pattern.z }, Phase, Rect));
            }
        };
        // Later layers are drawn on top, so a reversed direction puts the second add-on beneath
        // the first.
        if (Reversed) {
            addSecond();
            addFirst();
        } else {
            addFirst();
            addSecond();
        }
        // A lone layer needs no wrapper, so an outfit without add-ons has the same key as its base
        // layer.
        if (Layers.size() == 1) {
            m_SpriteInfos.push_back(std::move(Layers.front()));
        } else {
            m_SpriteInfos.push_back(std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(Layers), Rect));
        }
    }
    createAnimator(AnimationInfo.startTimestamp);
}

} // namespace zarno::appearances
