#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "dailyreward/DailyRewardEnums.h"
#include "dailyreward/TDailyRewardHistoryEntry.h"
#include "dailyreward/TDailyRewardSet.h"
#include "dailyreward/TRestingAreaBonus.h"

#include <QObject>
#include <QString>

#include <vector>

namespace zarno::dailyreward {

// Everything the client knows of the player's daily rewards in one session: the wall's rewards, the streak, the
// resting-area bonuses, the balances and the history. The daily reward protocol handler is its only writer; every
// message overwrites what it carries.
class TDailyRewardStorage : public QObject
{
    Q_OBJECT

public:
    TDailyRewardStorage();
    ~TDailyRewardStorage() override;

    virtual void setInstantRewardAccessAmount(quint32 Amount);
    virtual quint32 getInstantRewardAccessAmount() const;
    virtual void setDailyRewardJokerAmount(quint16 Amount);
    virtual quint16 getDailyRewardJokerAmount() const;
    virtual void clearRestingAreaBonuses();
    virtual std::vector<TRestingAreaBonus> getRestingAreaBonuses() const;
    // Keeps the bonuses sorted by needed streak length.
    virtual void addRestingAreaBonus(quint16 NeededRewardStreakLength, const QString& Text);
    virtual void setMaxFreeRewardStreakLength(quint16 Length);
    virtual quint16 getMaxFreeRewardStreakLength() const;
    virtual void setRewardStreakLength(quint16 Length);
    virtual quint16 getRewardStreakLength() const;
    virtual void setRewardStreakExpiryTime(quint32 Time);
    virtual quint32 getRewardStreakExpiryTime() const;
    virtual void clearDailyRewards();
    virtual std::vector<TDailyRewardSet> getDailyRewards() const;
    // A set is built between these two: one free and one premium reward, then finishAddReward.
    virtual void beginAddReward();
    // Throws std::runtime_error unless both halves are set.
    virtual void finishAddReward();
    virtual void addPickItemsReward(bool IsPremium, quint8 PickCount,
        const std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID>& Items);
    // Throws std::invalid_argument when the lists differ in length.
    virtual void addFixedItemsReward(bool IsPremium, quint32 PreyWildcards, quint32 XpBoost,
        const std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID>& ItemList,
        const std::vector<quint8>& ItemCounts);
    virtual void setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& History);
    virtual std::vector<TDailyRewardHistoryEntry> getDailyRewardHistory() const;
    virtual void setNextDailyRewardPosition(quint8 Position);
    virtual quint8 getNextDailyRewardPosition() const;
    virtual void setNextDailyRewardUnlockTime(quint32 Time);
    virtual quint32 getNextDailyRewardUnlockTime() const;
    virtual void setIsUsingRewardShrine(bool UsingShrine);
    virtual bool isUsingRewardShrine() const;
    virtual void setDailyRewardCollectability(EDailyRewardCollectability Collectability, const QString& Message);
    virtual EDailyRewardCollectability getDailyRewardCollectability() const;
    virtual QString getDailyRewardCollectabilityMessage() const;
    virtual void setJokersNeededForCollecting(quint16 Jokers);
    virtual quint16 getJokersNeededForCollecting() const;
    virtual void setDailyRewardStreakState(EDailyRewardStreakState State);
    virtual EDailyRewardStreakState getDailyRewardStreakState() const;
    virtual void setDailyRewardReadyToPickUp(bool Ready);
    virtual bool isDailyRewardReadyToPickUp() const;

Q_SIGNALS:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();

private:
    std::shared_ptr<TDailyRewardBasic>& pendingHalf(bool IsPremium);

    quint32 m_InstantRewardAccessAmount = 0;
    quint16 m_DailyRewardJokerAmount = 0;
    std::vector<TRestingAreaBonus> m_RestingAreaBonuses;
    quint16 m_MaxFreeRewardStreakLength = 0;
    std::vector<TDailyRewardSet> m_DailyRewards;
    TDailyRewardSet m_PendingRewardSet;
    quint16 m_RewardStreakLength = 0;
    quint32 m_RewardStreakExpiryTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_DailyRewardHistory;
    quint8 m_NextDailyRewardPosition = 0;
    quint32 m_NextDailyRewardUnlockTime = 0;
    bool m_IsUsingRewardShrine = false;
    EDailyRewardCollectability m_DailyRewardCollectability = DAILY_REWARD_FULLY_COLLECTABLE;
    QString m_DailyRewardCollectabilityMessage;
    quint16 m_JokersNeededForCollecting = 0;
    // A session starts frozen until the server says otherwise.
    EDailyRewardStreakState m_DailyRewardStreakState = EDailyRewardStreakState::Frozen;
    bool m_DailyRewardReadyToPickUp = false;
};

} // namespace zarno::dailyreward
