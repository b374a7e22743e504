#pragma once

#include "animation/EAnimationLoopType.h"
#include "animation/TSpritePhase.h"

#include <memory>
#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace zarno::appearances {

// The phases of an animated frame group and how they loop.
class TSpriteAnimation
{
public:
    // How long phase Index lasts this time; Index must be below the number of phases.
    qint64 phaseDuration(std::size_t Index, std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator) const;
    void appendFixedPhase(qint64 Duration);

    std::vector<TSpritePhase> phases;
    EAnimationLoopType loopType = EAnimationLoopType::INFINITE;
    quint32 loopCount = 0;
    quint32 defaultStartPhase = 0;
    bool randomStartPhase = false;
    bool synchronized = false;
    bool constantDurations = true;
    qint64 totalMinimumDuration = 0;
    qint64 totalMaximumDuration = 0;
};

} // namespace zarno::appearances
