#pragma once

#include "animation/TAnimator.h"

namespace zarno::animation {

// The walking animation of an outfit: its pace follows the duration of the current step, within the bounds
// of one cycle.
class TMovingOutfitAnimator : public TAnimator
{
public:
    TMovingOutfitAnimator(quint32 PhaseCount, bool PingPong, qint64 MinimumCycleDuration, qint64 MaximumCycleDuration);

    qint32 getPhase() const { return getCurrentPhase(); }
    void update(qint64 Now) override;
    // The outfit's walking group changed: the same pace over a new number of phases.
    virtual void setCycleLength(quint32 PhaseCount);
    virtual void setStepTiming(const qint64& StepDuration, const qint64& StepStart);
    virtual qint64 getPhaseDuration() const;
    virtual void reset();
    virtual double getPhaseFraction(qint64 Now) const;
    virtual double getStoredPhaseFraction() const;

private:
    static zarno::appearances::TSpriteAnimation singleFixedPhase();
    void computePhaseDurations();

    quint32 m_PhaseCount = 1;
    bool m_PingPong = false;
    quint32 m_CycleLength = 1;
    qint64 m_MinimumCycleDuration = 0;
    qint64 m_MaximumCycleDuration = 0;
    qint64 m_MinimumPhaseDuration = 0;
    qint64 m_MaximumPhaseDuration = 0;
    qint64 m_StepDuration = 0;
    qint64 m_StepStart = 0;
    qint64 m_PhaseOffset = 0;
    double m_StoredPhaseFraction = 0.0;
};

} // namespace zarno::animation
