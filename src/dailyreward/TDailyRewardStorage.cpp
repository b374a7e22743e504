#include "dailyreward/TDailyRewardStorage.h"

#include "dailyreward/TDailyRewardFixedItems.h"
#include "dailyreward/TDailyRewardPickItems.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::dailyreward {

TDailyRewardStorage::TDailyRewardStorage() = default;

TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setInstantRewardAccessAmount(quint32 Amount)
{
    if (Amount == m_InstantRewardAccessAmount) {
        return;
    }
    m_InstantRewardAccessAmount = Amount;
    Q_EMIT instantRewardAccessAmountChanged();
}

quint32 TDailyRewardStorage::getInstantRewardAccessAmount() const
{
    return m_InstantRewardAccessAmount;
}

void TDailyRewardStorage::setDailyRewardJokerAmount(quint16 Amount)
{
    if (Amount == m_DailyRewardJokerAmount) {
        return;
    }
    m_DailyRewardJokerAmount = Amount;
    Q_EMIT dailyRewardJokerAmountChanged();
}

quint16 TDailyRewardStorage::getDailyRewardJokerAmount() const
{
    return m_DailyRewardJokerAmount;
}

void TDailyRewardStorage::clearRestingAreaBonuses()
{
    m_RestingAreaBonuses.clear();
}

std::vector<TRestingAreaBonus> TDailyRewardStorage::getRestingAreaBonuses() const
{
    return m_RestingAreaBonuses;
}

void TDailyRewardStorage::addRestingAreaBonus(quint16 NeededRewardStreakLength, const QString& Text)
{
    m_RestingAreaBonuses.push_back({ NeededRewardStreakLength, Text });
    std::sort(m_RestingAreaBonuses.begin(), m_RestingAreaBonuses.end(),
        [](const TRestingAreaBonus& A, const TRestingAreaBonus& B) {
            return A.neededRewardStreakLength < B.neededRewardStreakLength;
        });
}

void TDailyRewardStorage::setMaxFreeRewardStreakLength(quint16 Length)
{
    m_MaxFreeRewardStreakLength = Length;
}

quint16 TDailyRewardStorage::getMaxFreeRewardStreakLength() const
{
    return m_MaxFreeRewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakLength(quint16 Length)
{
    m_RewardStreakLength = Length;
}

quint16 TDailyRewardStorage::getRewardStreakLength() const
{
    return m_RewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakExpiryTime(quint32 Time)
{
    m_RewardStreakExpiryTime = Time;
}

quint32 TDailyRewardStorage::getRewardStreakExpiryTime() const
{
    return m_RewardStreakExpiryTime;
}

void TDailyRewardStorage::clearDailyRewards()
{
    m_DailyRewards.clear();
}

std::vector<TDailyRewardSet> TDailyRewardStorage::getDailyRewards() const
{
    return m_DailyRewards;
}

void TDailyRewardStorage::beginAddReward()
{
    m_PendingRewardSet = TDailyRewardSet();
}

void TDailyRewardStorage::finishAddReward()
{
    if (!m_PendingRewardSet.freeReward || !m_PendingRewardSet.premiumReward) {
        throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    }
    m_DailyRewards.push_back(m_PendingRewardSet);
    m_PendingRewardSet = TDailyRewardSet();
}

void TDailyRewardStorage::addPickItemsReward(
    bool IsPremium, quint8 PickCount, const std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID>& Items)
{
    auto pReward = std::make_shared<TDailyRewardPickItems>();
    pReward->pickCount = PickCount;
    pReward->items = Items;
    pendingHalf(IsPremium) = std::move(pReward);
}

void TDailyRewardStorage::addFixedItemsReward(bool IsPremium, quint32 PreyWildcards, quint32 XpBoost,
    const std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID>& ItemList,
    const std::vector<quint8>& ItemCounts)
{
    if (ItemList.size() != ItemCounts.size()) {
        throw std::invalid_argument("Number of elements in ItemList do not match number of elements in ItemCounts.");
    }
    auto pReward = std::make_shared<TDailyRewardFixedItems>();
    pReward->preyWildcards = PreyWildcards;
    pReward->xpBoost = XpBoost;
    for (std::size_t Index = 0; Index < ItemList.size(); ++Index) {
        pReward->items.push_back({ ItemList[Index], ItemCounts[Index] });
    }
    pendingHalf(IsPremium) = std::move(pReward);
}

void TDailyRewardStorage::setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry>& History)
{
    if (History == m_DailyRewardHistory) {
        return;
    }
    m_DailyRewardHistory = History;
    Q_EMIT dailyRewardHistoryChanged();
}

std::vector<TDailyRewardHistoryEntry> TDailyRewardStorage::getDailyRewardHistory() const
{
    return m_DailyRewardHistory;
}

void TDailyRewardStorage::setNextDailyRewardPosition(quint8 Position)
{
    m_NextDailyRewardPosition = Position;
}

quint8 TDailyRewardStorage::getNextDailyRewardPosition() const
{
    return m_NextDailyRewardPosition;
}

void TDailyRewardStorage::setNextDailyRewardUnlockTime(quint32 Time)
{
    m_NextDailyRewardUnlockTime = Time;
}

quint32 TDailyRewardStorage::getNextDailyRewardUnlockTime() const
{
    return m_NextDailyRewardUnlockTime;
}

void TDailyRewardStorage::setIsUsingRewardShrine(bool UsingShrine)
{
    m_IsUsingRewardShrine = UsingShrine;
}

bool TDailyRewardStorage::isUsingRewardShrine() const
{
    return m_IsUsingRewardShrine;
}

void TDailyRewardStorage::setDailyRewardCollectability(
    EDailyRewardCollectability Collectability, const QString& Message)
{
    m_DailyRewardCollectability = Collectability;
    m_DailyRewardCollectabilityMessage = Message;
}

EDailyRewardCollectability TDailyRewardStorage::getDailyRewardCollectability() const
{
    return m_DailyRewardCollectability;
}

QString TDailyRewardStorage::getDailyRewardCollectabilityMessage() const
{
    return m_DailyRewardCollectabilityMessage;
}

void TDailyRewardStorage::setJokersNeededForCollecting(quint16 Jokers)
{
    if (Jokers == m_JokersNeededForCollecting) {
        return;
    }
    m_JokersNeededForCollecting = Jokers;
    Q_EMIT jokersNeededForCollectingChanged();
}

quint16 TDailyRewardStorage::getJokersNeededForCollecting() const
{
    return m_JokersNeededForCollecting;
}

void TDailyRewardStorage::setDailyRewardStreakState(EDailyRewardStreakState State)
{
    if (State == m_DailyRewardStreakState) {
        return;
    }
    m_DailyRewardStreakState = State;
    Q_EMIT dailyRewardStreakStateChanged();
}

EDailyRewardStreakState TDailyRewardStorage::getDailyRewardStreakState() const
{
    return m_DailyRewardStreakState;
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool Ready)
{
    if (Ready == m_DailyRewardReadyToPickUp) {
        return;
    }
    m_DailyRewardReadyToPickUp = Ready;
    Q_EMIT dailyRewardReadyToPickUpChanged();
}

bool TDailyRewardStorage::isDailyRewardReadyToPickUp() const
{
    return m_DailyRewardReadyToPickUp;
}

std::shared_ptr<TDailyRewardBasic>& TDailyRewardStorage::pendingHalf(bool IsPremium)
{
    return IsPremium ? m_PendingRewardSet.premiumReward : m_PendingRewardSet.freeReward;
}

} // namespace zarno::dailyreward
