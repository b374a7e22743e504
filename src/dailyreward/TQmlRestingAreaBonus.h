/*
 * Carries one resting-area bonus to QML as four constant properties fixed at construction. When
 * the player's streak or premium state changes, a new object is needed, because no property has a
 * change signal.
 */
#pragma once

#include <QObject>

namespace zarno::dailyreward {

// One resting-area bonus as the reward wall shows it.
class TQmlRestingAreaBonus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ needsPremium CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(uint neededRewardStreakLength READ neededRewardStreakLength CONSTANT)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT)

public:
    TQmlRestingAreaBonus(bool NeedsPremium, bool IsLockedByPremium, uint NeededRewardStreakLength,
        bool IsLockedByRewardStreakLength, QObject* pParent = nullptr);
    ~TQmlRestingAreaBonus() override;

    bool needsPremium() const { return m_NeedsPremium; }
    // Set by the creator and not derived from needsPremium, so the two have to be passed in
    // agreement.
    bool isLockedByPremium() const { return m_IsLockedByPremium; }
    uint neededRewardStreakLength() const { return m_NeededRewardStreakLength; }
    // Likewise decided by the creator; the player's own streak length is not kept here.
    bool isLockedByRewardStreakLength() const { return m_IsLockedByRewardStreakLength; }

private:
    bool m_NeedsPremium = false;
    bool m_IsLockedByPremium = false;
    uint m_NeededRewardStreakLength = 0;
    bool m_IsLockedByRewardStreakLength = false;
};

} // namespace zarno::dailyreward
