#include "animation/TMovingOutfitAnimator.h"

#include <algorithm>

namespace zarno::animation {

zarno::appearances::TSpriteAnimation TMovingOutfitAnimator::singleFixedPhase()
{
    zarno::appearances::TSpriteAnimation Animation;
    Animation.appendFixedPhase(0);
    return Animation;
}

TMovingOutfitAnimator::TMovingOutfitAnimator(
    quint32 PhaseCount, bool PingPong, qint64 MinimumCycleDuration, qint64 MaximumCycleDuration)
    : TAnimator(singleFixedPhase(), 0)
    , m_PhaseCount(std::max<quint32>(PhaseCount, 1))
    , m_PingPong(PingPong)
    , m_MinimumCycleDuration(MinimumCycleDuration)
    , m_MaximumCycleDuration(MaximumCycleDuration)
{
    m_CycleLength = (m_PingPong && m_PhaseCount > 1) ? 2 * m_PhaseCount - 2 : m_PhaseCount;
    computePhaseDurations();
}

void TMovingOutfitAnimator::computePhaseDurations()
{
    // A cycle of no phases would divide by zero.
    const qint64 Length = std::max<quint32>(m_CycleLength, 1);
    m_MinimumPhaseDuration = m_MinimumCycleDuration / Length;
    m_MaximumPhaseDuration = m_MaximumCycleDuration / Length;
}

void TMovingOutfitAnimator::setCycleLength(quint32 PhaseCount)
{
    m_CycleLength = PhaseCount;
    computePhaseDurations();
}

qint64 TMovingOutfitAnimator::getPhaseDuration() const
{
    const qint64 Length = std::max<quint32>(m_CycleLength, 1);
    return std::clamp(m_StepDuration / Length, m_MinimumPhaseDuration, std::max(m_MinimumPhaseDuration, m_MaximumPhaseDuration));
}

void TMovingOutfitAnimator::setStepTiming(const qint64& StepDuration, const qint64& StepStart)
{
    if (StepDuration == m_StepDuration) {
        return;
    }
    m_StepDuration = StepDuration;
    m_StepStart = StepStart;
    const qint64 Duration = getPhaseDuration();
    m_PhaseOffset = getCurrentPhase() * Duration + static_cast<qint64>(Duration * m_StoredPhaseFraction);
}

void TMovingOutfitAnimator::update(qint64 Now)
{
    const qint64 Duration = getPhaseDuration();
    if (Duration <= 0) {
        // Without a pace (a cycle bound of 0 ms) there is nothing to divide by; the walk shows its first phase.
        setCurrentPhase(0);
        m_StoredPhaseFraction = 0.0;
        return;
    }
    const qint64 Elapsed = std::max<qint64>(Now - m_StepStart, 0);
    const qint64 Steps = (m_PhaseOffset + Elapsed) / Duration;
    qint32 Phase = 0;
    if (m_PingPong) {
        const qint64 Period = std::max<qint64>(2 * qint64(m_PhaseCount) - 2, 1);
        const qint64 Rest = Steps % Period;
        const qint64 LastPhase = qint64(m_PhaseCount) - 1;
        Phase = static_cast<qint32>(Rest <= LastPhase ? Rest : Rest - 2 * (Rest - LastPhase));
    } else {
        Phase = static_cast<qint32>(Steps % std::max<quint32>(m_CycleLength, 1));
    }
    setCurrentPhase(Phase);
    m_StoredPhaseFraction = getPhaseFraction(Now);
}

void TMovingOutfitAnimator::reset()
{
    setCurrentPhase(0);
}

double TMovingOutfitAnimator::getPhaseFraction(qint64 Now) const
{
    const qint64 Duration = getPhaseDuration();
    if (Duration <= 0) {
        return 0.0;
    }
    return double((m_PhaseOffset + std::max<qint64>(Now - m_StepStart, 0)) % Duration) / double(Duration);
}

double TMovingOutfitAnimator::getStoredPhaseFraction() const
{
    return m_StoredPhaseFraction;
}

} // namespace zarno::animation
