/*
 * Holds the sprite infos for one pattern position and picks the one to show from the animator's
 * current phase. setPattern() fills the list and then calls createAnimator(); before that the list
 * is empty and the current and first infos are null pointers. update() and setMovementProgress()
 * touch only the animator, so a phase change rebuilds nothing.
 */
#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"

#include "animation/TMovingOutfitAnimator.h"
#include "appearances/sprites/TAppearanceTypeSpritesInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace zarno::appearances {

namespace {

// The accessors return references, so the null result needs an object that outlives the call.
const TAppearanceInstanceSpriteSequence::TSpriteInfoPointer& noSpriteInfo()
{
    static const TAppearanceInstanceSpriteSequence::TSpriteInfoPointer Empty;
    return Empty;
}

} // namespace

// pSpritesInfo must not be null, as the methods dereference it unchecked.
TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    std::shared_ptr<TAppearanceTypeSpritesInfo> pSpritesInfo, bool MovementDriven)
    : m_pSpritesInfo(std::move(pSpritesInfo))
    , m_MovementDriven(MovementDriven)
{
}

TAppearanceInstanceSpriteSequence::~TAppearanceInstanceSpriteSequence() = default;

void TAppearanceInstanceSpriteSequence::createAnimator(qint64 StartTimestamp)
{
    if (!m_pSpritesInfo->animated) {
        return;
    }
    // A time-driven animator is replaced on each call, so its phase follows from StartTimestamp
    // and not from the animator before it.
    if (!m_MovementDriven) {
        m_pAnimator = std::make_shared<zarno::animation::TAnimator>(m_pSpritesInfo->animation, StartTimestamp);
        return;
    }
    const auto PhaseCount = static_cast<quint32>(m_pSpritesInfo->animation.phases.size());
    if (auto pMoving = std::dynamic_pointer_cast<zarno::animation::TMovingOutfitAnimator>(m_pAnimator)) {
        // Walking keeps its progress across pattern changes.
        pMoving->setCycleLength(PhaseCount);
        return;
    }
    m_pAnimator = std::make_shared<zarno::animation::TMovingOutfitAnimator>(PhaseCount,
        m_pSpritesInfo->animation.loopType == EAnimationLoopType::PINGPONG, 280, 720);
}

void TAppearanceInstanceSpriteSequence::setPattern(const TSpritePattern& Pattern, const TAnimationInfo& AnimationInfo,
    const TReverseAddonFlags& ReverseAddons, bool HonourReverseAddons)
{
    Q_UNUSED(ReverseAddons)
    Q_UNUSED(HonourReverseAddons)
    m_SpriteInfos.clear();
    const QRect Rect = m_pSpritesInfo->boundingBoxForPattern(Pattern);
    // The vector is a fresh copy, so moving its pointers out leaves the frame group's own list
    // intact.
    for (auto& pSprite : m_pSpritesInfo->spritesForPattern(Pattern)) {
        m_SpriteInfos.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pSprite), Rect));
    }
    createAnimator(AnimationInfo.startTimestamp);
}

std::vector<TAppearanceInstanceSpriteSequence::TSpriteInfoPointer>
TAppearanceInstanceSpriteSequence::spriteInfos() const
{
    return m_SpriteInfos;
}

// The reference can point into the list, so it must not be kept across setPattern(), which clears
// it.
const TAppearanceInstanceSpriteSequence::TSpriteInfoPointer&
TAppearanceInstanceSpriteSequence::currentSpriteInfo() const
{
    if (m_SpriteInfos.empty()) {
        return noSpriteInfo();
    }
    if (!m_pAnimator) {
        return m_SpriteInfos.front();
    }
    const qint32 Phase = m_pAnimator->getCurrentPhase();
    if (Phase < 0) {
        return m_SpriteInfos.front();
    }
    // The animation may have more phases than there are infos: with 3 infos, phase 5 becomes index
    // min(5, 2) = 2.
    return m_SpriteInfos[std::min<std::size_t>(static_cast<std::size_t>(Phase), m_SpriteInfos.size() - 1)];
}

const TAppearanceInstanceSpriteSequence::TSpriteInfoPointer& TAppearanceInstanceSpriteSequence::firstSpriteInfo() const
{
    return m_SpriteInfos.empty() ? noSpriteInfo() : m_SpriteInfos.front();
}

// Null until createAnimator() has run for an animated frame group. A copied sequence starts out
// sharing this animator, so updating one also moves the other.
std::shared_ptr<zarno::animation::TAnimator> TAppearanceInstanceSpriteSequence::animator() const
{
    return m_pAnimator;
}

bool TAppearanceInstanceSpriteSequence::update(const qint64& Timestamp)
{
    if (!m_pAnimator) {
        return false;
    }
    const qint32 Before = m_pAnimator->getCurrentPhase();
    m_pAnimator->update(Timestamp);
    return m_pAnimator->getCurrentPhase() != Before;
}

void TAppearanceInstanceSpriteSequence::setMovementProgress(const qint64& MovementDuration, const qint64& MovementStart)
{
    // Timing given before a movement-driven animator exists is dropped.
    if (auto pMoving = std::dynamic_pointer_cast<zarno::animation::TMovingOutfitAnimator>(m_pAnimator)) {
        pMoving->setStepTiming(MovementDuration, MovementStart);
    }
}

} // namespace zarno::appearances
