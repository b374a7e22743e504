/*
 * Keeps two sprite sequences of a creature side by side, one standing and one walking, plus a
 * separate portrait sprite. setLook records the looks and passes them to both sequences through
 * setSequencePatterns, and update advances both through updateSequences. The inherited current
 * sequence is the standing one, so callers that want the walking picture ask for it by
 * movingSpriteInfo.
 */
#include "appearances/instances/TOutfitAppearanceInstance.h"

#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TAppearanceType.h"

namespace zarno::appearances {

// The sprite accessors and setLook dereference the sequences, so a kind using this constructor
// must fill both before they are called.
TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo)
    : TAppearanceInstance(Type, AnimationInfo)
{
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(
    const TAppearanceType& Type, quint8 LookDirection, const TAnimationInfo& AnimationInfo)
    : TAppearanceInstance(Type, AnimationInfo)
{
    // Each sequence gets its own copy of the frame group.
    m_pStandingSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(
        std::make_shared<TAppearanceTypeSpritesInfo>(Type.frameGroup(EFrameGroup::OUTFIT_IDLE)));
    const TAppearanceTypeSpritesInfo Moving = Type.frameGroup(EFrameGroup::OUTFIT_MOVING);
    m_pWalkingSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(
        std::make_shared<TAppearanceTypeSpritesInfo>(Moving), !Moving.animation.synchronized);
    m_pSpriteSequence = m_pStandingSequence;
    // The portrait is taken from a copy, so the standing sequence is not turned south along with
    // it.
    TAppearanceInstanceSpriteSequence Portrait(*m_pStandingSequence);
    Portrait.setPattern(TSpritePattern{2, 0, 0}, TAnimationInfo{}, TReverseAddonFlags::of(Type), true);
    m_pPortraitSpriteInfo = Portrait.firstSpriteInfo();
    // Forced because the look fields start at 0: a LookDirection of 0 would otherwise count as
    // unchanged and leave both sequences without a pattern.
    setLook(LookDirection, LookDirection, 0, true);
}

bool TOutfitAppearanceInstance::update(const qint64& Timestamp)
{
    return updateSequences(Timestamp, true, true);
}

void TOutfitAppearanceInstance::setLook(quint8 IdleLook, quint8 MovingLook, quint8 PatternDepth, bool Force)
{
    // An unchanged look returns before the patterns are set again, so repeated calls do not
    // disturb the running sequences. Force is for a first or deliberate reset.
    if (!Force && IdleLook == m_IdleLook && MovingLook == m_MovingLook && PatternDepth == m_PatternDepth) {
        return;
    }
    m_IdleLook = IdleLook;
    m_MovingLook = MovingLook;
    m_PatternDepth = PatternDepth;
    setSequencePatterns();
}

void TOutfitAppearanceInstance::setSequencePatterns()
{
    // The all-zero start makes new time-driven animators count from 0, in step with every other outfit.
    const TReverseAddonFlags Reverse = TReverseAddonFlags::of(appearanceType());
    m_pStandingSequence->setPattern(TSpritePattern{m_IdleLook, 0, m_PatternDepth}, TAnimationInfo{}, Reverse, true);
    m_pWalkingSequence->setPattern(TSpritePattern{m_MovingLook, 0, m_PatternDepth}, TAnimationInfo{}, Reverse, true);
}

const TAppearanceInstance::TSpriteInfoPointer& TOutfitAppearanceInstance::idleSpriteInfo() const
{
    return m_pStandingSequence->currentSpriteInfo();
}

const TAppearanceInstance::TSpriteInfoPointer& TOutfitAppearanceInstance::movingSpriteInfo() const
{
    return m_pWalkingSequence->currentSpriteInfo();
}

const TAppearanceInstance::TSpriteInfoPointer& TOutfitAppearanceInstance::portraitSpriteInfo() const
{
    return m_pPortraitSpriteInfo;
}

// The result is a copy, so changing it does not alter the appearance type.
std::shared_ptr<TSpritePhase> TOutfitAppearanceInstance::animationPhaseInformation(quint32 Index) const
{
    const auto& Groups = appearanceType().frameGroups;
    auto Group = Groups.find(EFrameGroup::OUTFIT_IDLE);
    if (Group == Groups.end())
        Group = Groups.begin();
    // The second test for the end catches a type with no frame groups at all. With 3 phases, index
    // 2 is the last that gives a result.
    if (Group == Groups.end() || Index >= Group->second.animation.phases.size())
        return nullptr;
    return std::make_shared<TSpritePhase>(Group->second.animation.phases[Index]);
}

bool TOutfitAppearanceInstance::updateSequences(const qint64& Timestamp, bool Standing, bool Walking)
{
    // Each sequence is updated in a statement of its own; joining the calls with || would skip the
    // walking one whenever the standing one changed.
    const bool StandingChanged = Standing && m_pStandingSequence->update(Timestamp);
    // The two sequences may be one (an object shown as an outfit); it advances once.
    const bool WalkingChanged =
        Walking && m_pWalkingSequence != m_pStandingSequence && m_pWalkingSequence->update(Timestamp);
    return StandingChanged || WalkingChanged;
}

void TOutfitAppearanceInstance::setMovementProgress(const qint64& MovementDuration, const qint64& MovementStart)
{
    // Progress concerns walking alone; the standing sequence is advanced by the timestamp.
    m_pWalkingSequence->setMovementProgress(MovementDuration, MovementStart);
}

void TOutfitAppearanceInstance::refreshPortrait()
{
    // Repeats the portrait step of the constructor on the standing sequence as it is now, whatever
    // look is set.
    TAppearanceInstanceSpriteSequence Portrait(*m_pStandingSequence);
    Portrait.setPattern(TSpritePattern{2, 0, 0}, TAnimationInfo{}, TReverseAddonFlags::of(appearanceType()), true);
    m_pPortraitSpriteInfo = Portrait.firstSpriteInfo();
}

} // namespace zarno::appearances
