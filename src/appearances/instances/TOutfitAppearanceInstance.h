#pragma once

#include "animation/TSpritePhase.h"
#include "appearances/instances/TAppearanceInstance.h"

#include <memory>

namespace zarno::appearances {

// A creature's outfit: a standing and a walking sequence, and a portrait looking south.
class TOutfitAppearanceInstance : public TAppearanceInstance
{
public:
    TOutfitAppearanceInstance(const TAppearanceType& Type, quint8 LookDirection, const TAnimationInfo& AnimationInfo);

    bool update(const qint64& Timestamp) override;
    bool isOutfit() const override { return true; }

    virtual void setLook(quint8 IdleLook, quint8 MovingLook, quint8 PatternDepth, bool Force);
    virtual const TSpriteInfoPointer& idleSpriteInfo() const;
    virtual const TSpriteInfoPointer& movingSpriteInfo() const;
    virtual const TSpriteInfoPointer& portraitSpriteInfo() const;
    virtual bool updateSequences(const qint64& Timestamp, bool Standing, bool Walking);
    virtual void setMovementProgress(const qint64& MovementDuration, const qint64& MovementStart);
    virtual void refreshPortrait();
    // Phase Index of the standing animation (of the type's first frame group when it has no standing group);
    // empty beyond the animation's phases.
    virtual std::shared_ptr<TSpritePhase> animationPhaseInformation(quint32 Index) const;

    quint8 idleLook() const { return m_IdleLook; }
    quint8 movingLook() const { return m_MovingLook; }
    quint8 patternDepth() const { return m_PatternDepth; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& standingSequence() const { return m_pStandingSequence; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& walkingSequence() const { return m_pWalkingSequence; }

protected:
    // No sequences: the kind builds its own (the customised outfit), or has none (the object shown as an outfit).
    TOutfitAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo);
    void setSequencePatterns();

    quint8 m_IdleLook = 0;
    quint8 m_MovingLook = 0;
    quint8 m_PatternDepth = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pStandingSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pWalkingSequence;
    TSpriteInfoPointer m_pPortraitSpriteInfo;
};

} // namespace zarno::appearances
