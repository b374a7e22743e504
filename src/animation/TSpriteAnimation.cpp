#include "animation/TSpriteAnimation.h"

#include "shared/TRandomNumberGenerator.h"

namespace zarno::appearances {

qint64 TSpriteAnimation::phaseDuration(
    std::size_t Index, std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator) const
{
    const TSpritePhase& Phase = phases.at(Index);
    if (constantDurations || Phase.minimumDuration == Phase.maximumDuration || !pGenerator) {
        return Phase.minimumDuration;
    }
    // A damaged file may give a maximum below the minimum; the generator needs an ordered range.
    if (Phase.maximumDuration < Phase.minimumDuration) {
        return Phase.minimumDuration;
    }
    return pGenerator
        ->getRandom(std::chrono::milliseconds(Phase.minimumDuration), std::chrono::milliseconds(Phase.maximumDuration))
        .count();
}

void TSpriteAnimation::appendFixedPhase(qint64 Duration)
{
    phases.push_back(TSpritePhase{Duration, Duration});
    totalMinimumDuration += Duration;
    totalMaximumDuration += Duration;
}

} // namespace zarno::appearances
