/*
 * Replaces the plain outfit's standing and walking sequences with ones that also carry an outfit
 * configuration. The constructor builds both and then forces setLook, which hands them the
 * configuration, sets their patterns and renews the portrait. The portrait is taken from the
 * standing sequence, so that sequence must be configured first.
 */
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"

#include "appearances/TAppearanceType.h"
#include "appearances/sprites/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

namespace zarno::appearances {

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType& Type,
    quint8 LookDirection, const TOutfitConfiguration& Configuration, const TAnimationInfo& AnimationInfo)
    // The base without sequences: the customised ones below are the only ones built.
    : TOutfitAppearanceInstance(Type, AnimationInfo)
    , m_Configuration(Configuration)
{
    m_pStandingSequence = std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        std::make_shared<TAppearanceTypeSpritesInfo>(Type.frameGroup(EFrameGroup::OUTFIT_IDLE)));
    const TAppearanceTypeSpritesInfo Moving = Type.frameGroup(EFrameGroup::OUTFIT_MOVING);
    m_pWalkingSequence = std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        std::make_shared<TAppearanceTypeSpritesInfo>(Moving), !Moving.animation.synchronized);
    // The outfit starts out standing. This and both sequences must be in place before setLook uses
    // them.
    m_pSpriteSequence = m_pStandingSequence;
    // Forced, because the look may equal the stored values and the new sequences would then get
    // neither configuration nor patterns.
    setLook(LookDirection, LookDirection, 0, true);
}

void TCustomizableOutfitAppearanceInstance::setLook(quint8 IdleLook, quint8 MovingLook, quint8 PatternDepth, bool Force)
{
    if (Force || IdleLook != m_IdleLook || MovingLook != m_MovingLook || PatternDepth != m_PatternDepth) {
        m_IdleLook = IdleLook;
        m_MovingLook = MovingLook;
        m_PatternDepth = PatternDepth;
        for (const auto& pSequence : { m_pStandingSequence, m_pWalkingSequence }) {
            // The unchecked cast relies on both members holding customizable sequences, as the
            // constructor ensures; anything else stored there would make it undefined behaviour.
            static_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*pSequence)
                .setOutfitConfiguration(m_Configuration);
        }
        setSequencePatterns();
    }
    // Runs even when the look is unchanged.
    refreshPortrait();
}

void TCustomizableOutfitAppearanceInstance::refreshPortrait()
{
    // Before the customizable sequences exist the base constructor asks for a plain portrait.
    auto* pStanding = dynamic_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence*>(m_pStandingSequence.get());
    if (!pStanding) {
        TOutfitAppearanceInstance::refreshPortrait();
        return;
    }
    // The portrait's pattern is set on a copy, not on the sequence that is being shown. The fixed
    // pattern makes the portrait independent of the current look.
    TCustomizableOutfitAppearanceInstanceSpriteSequence Portrait(*pStanding);
    Portrait.setPattern(TSpritePattern { 2, 0, 0 }, TAnimationInfo {}, TReverseAddonFlags::of(appearanceType()), true);
    m_pPortraitSpriteInfo = Portrait.currentSpriteInfo();
}

TOutfitConfiguration TCustomizableOutfitAppearanceInstance::outfitConfiguration() const
{
    return m_Configuration;
}

} // namespace zarno::appearances
