#pragma once

#include "animation/TSpriteAnimation.h"

#include <QtGlobal>

#include <memory>

namespace shared {
class TRandomNumberGenerator;
}

namespace zarno::animation {

// Keeps the current phase of one animated instance up to date as time passes.
class TAnimator
{
public:
    // Synchronised animations start at 0, so that all of them show the phase the clock gives.
    TAnimator(const zarno::appearances::TSpriteAnimation& Animation, qint64 StartTimestamp);
    virtual ~TAnimator();

    virtual qint32 getCurrentPhase() const;
    virtual void update(qint64 Now);

    // The source of random start phases and phase durations, handed over by the client at start-up; until then
    // the process-wide generator.
    static void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator);
    static std::shared_ptr<::shared::TRandomNumberGenerator> randomNumberGenerator();

    bool loopForever = false;
    bool finished = false;

protected:
    void setCurrentPhase(qint32 Phase) { m_CurrentPhase = Phase; }

private:
    qint64 durationOfPhase(qint32 Phase) const;
    void stepToNextPhase();

    zarno::appearances::TSpriteAnimation m_Animation;
    qint64 m_StartTimestamp = 0;
    qint32 m_CurrentPhase = 0;
    qint64 m_PhaseEnd = 0;
    quint32 m_LoopCounter = 0;
    qint32 m_Direction = 1;
};

} // namespace zarno::animation
