/*
 * Counts an object's remaining time down from the timestamps passed to update and formats it as
 * text. Hiding affects the text alone; stopping halts the countdown while the animation goes on.
 */
#include "appearances/instances/TExpireObjectAppearanceInstance.h"

#include "shared/text/DurationFormatting.h"
#include "shared/text/NumberFormatting.h"

#include <algorithm>

namespace zarno::appearances {

TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType& Type, const qint64& Duration,
    const bool& Hidden, const bool& Stopped, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
    , m_LastTickTimestamp(AnimationInfo.startTimestamp)
    , m_RemainingMilliseconds(Duration)
    , m_Hidden(Hidden)
    , m_Stopped(Stopped)
{
}

bool TExpireObjectAppearanceInstance::update(const qint64& Timestamp)
{
    const bool Changed = TObjectAppearanceInstance::update(Timestamp);
    if (m_Stopped) {
        return Changed;
    }
    const qint64 Elapsed = Timestamp - m_LastTickTimestamp;
    // Shorter steps are not lost: the last tick stays put, so they add up until a full second has
    // passed.
    if (Elapsed < 1000 || m_RemainingMilliseconds <= 0) {
        return Changed;
    }
    // Subtracts the real elapsed time, so late frames cause no drift: 5000 after 1016 leaves 3984.
    // The clamp ends it at exactly 0.
    m_RemainingMilliseconds = std::max<qint64>(m_RemainingMilliseconds - Elapsed, 0);
    m_LastTickTimestamp = Timestamp;
    // Reports a change even if the picture is the same, because the remaining time is now
    // different.
    return true;
}

QString TExpireObjectAppearanceInstance::remainingTimeText(bool ForceShow) const
{
    if (m_RemainingMilliseconds <= 0 || (m_Hidden && !ForceShow)) {
        return QString();
    }
    // Rounds down, so 1999 milliseconds count as 1 second.
    const qint64 Seconds = m_RemainingMilliseconds / 1000;
    return zarno::shared::joinWithUnitSeparator(
        {zarno::shared::formatDuration(Seconds), zarno::shared::formatCompactDuration(Seconds)});
}

} // namespace zarno::appearances
