/*
 * Stores the four values of a resting-area bonus as the caller worked them out; nothing is
 * computed or checked here, and nothing changes them later.
 */
#include "dailyreward/TQmlRestingAreaBonus.h"

namespace zarno::dailyreward {

TQmlRestingAreaBonus::TQmlRestingAreaBonus(bool NeedsPremium, bool IsLockedByPremium, uint NeededRewardStreakLength,
    bool IsLockedByRewardStreakLength, QObject* pParent)
    : QObject(pParent)
    , m_NeedsPremium(NeedsPremium)
    , m_IsLockedByPremium(IsLockedByPremium)
    , m_NeededRewardStreakLength(NeededRewardStreakLength)
    , m_IsLockedByRewardStreakLength(IsLockedByRewardStreakLength)
{
}

TQmlRestingAreaBonus::~TQmlRestingAreaBonus() = default;

} // namespace zarno::dailyreward
