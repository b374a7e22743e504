#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

#include <QString>

namespace zarno::appearances {

// An object that expires: its remaining time runs down in whole-second ticks unless it is stopped.
class TExpireObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TExpireObjectAppearanceInstance(const TAppearanceType& Type, const qint64& Duration, const bool& Hidden,
        const bool& Stopped, const TAnimationInfo& AnimationInfo);

    bool update(const qint64& Timestamp) override;
    // The long and the compact duration, joined by U+009C; empty once expired, or while hidden unless forced.
    QString remainingTimeText(bool ForceShow) const;
    qint64 remainingMilliseconds() const { return m_RemainingMilliseconds; }

private:
    qint64 m_LastTickTimestamp = 0;
    qint64 m_RemainingMilliseconds = 0;
    bool m_Hidden = false;
    bool m_Stopped = false;
};

} // namespace zarno::appearances
