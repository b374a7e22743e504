/*
 * Keeps the hunting-task slots and the tables, prices and balance that go with them, and signals
 * changes. A slot setter finds its slot with taskOf, clears it, writes the new contents and
 * announces last, so a directly connected listener reads a complete slot. The difficulty and
 * reward tables work as lookups: a race id gives a difficulty, and that with a star rating gives a
 * reward row. Replacing them signals nothing and leaves race rows already in the slots unchanged,
 * so they have to be in place before such rows are built.
 */
#include "prey/TPreyHuntingTaskStorage.h"

#include "prey/PreyClock.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"

#include <utility>

namespace zarno::prey {

namespace {

constexpr TPreyHuntingTaskID HuntingTaskSlotCount = 3;

} // namespace

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    registerPreyMetaTypes();
    // Ids are handed out in vector order, so slot id and index are the same number, which taskOf
    // relies on.
    for (TPreyHuntingTaskID TaskId = 0; TaskId < HuntingTaskSlotCount; ++TaskId) {
        m_Tasks.push_back(std::make_shared<TPreyHuntingTaskData>(TaskId));
    }
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

// The vector keeps ownership of the slot behind the raw pointer. With three slots, ids 0 to 2 find
// one and 3 gives null.
TPreyHuntingTaskData* TPreyHuntingTaskStorage::taskOf(TPreyHuntingTaskID TaskId) const
{
    return TaskId < m_Tasks.size() ? m_Tasks[TaskId].get() : nullptr;
}

std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::preyHuntingTaskDatas() const
{
    // The copied vector shares its elements with the storage, so later writes show through
    // pointers handed out earlier.
    return m_Tasks;
}

void TPreyHuntingTaskStorage::setSelection(
    TPreyHuntingTaskID TaskId, const std::vector<TPreyHuntingTaskRaceInfo>& Races, bool Grid)
{
    auto* pTask = taskOf(TaskId);
    if (!pTask) {
        return;
    }
    // The reset has to come first, since it empties the race list and would wipe rows set before
    // it.
    pTask->resetTask();
    pTask->setState(Grid ? EPreyHuntingTaskState::SelectionGrid : EPreyHuntingTaskState::SelectionAll);
    pTask->setRaces(Races);
    pTask->announceChange();
}

void TPreyHuntingTaskStorage::setTask(TPreyHuntingTaskID TaskId, const TPreyHuntingTaskRaceInfo& Race,
    bool BigHuntAmountSelected, quint16 AmountToHunt, quint16 AmountHunted, quint8 RewardRating, bool Finished)
{
    auto* pTask = taskOf(TaskId);
    if (!pTask) {
        return;
    }
    pTask->resetTask();
    pTask->setState(Finished ? EPreyHuntingTaskState::Finished : EPreyHuntingTaskState::Running);
    pTask->setRaces({ Race });
    pTask->setHunt(BigHuntAmountSelected, AmountToHunt, AmountHunted, RewardRating);
    pTask->announceChange();
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID TaskId, EPreyUnlockOption UnlockOption)
{
    auto* pTask = taskOf(TaskId);
    if (!pTask) {
        return;
    }
    pTask->resetTask();
    pTask->setState(EPreyHuntingTaskState::Locked);
    pTask->setUnlockOption(UnlockOption);
    pTask->announceChange();
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID TaskId)
{
    auto* pTask = taskOf(TaskId);
    if (!pTask) {
        return;
    }
    pTask->resetTask();
    pTask->setState(EPreyHuntingTaskState::Exhausted);
    pTask->announceChange();
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID TaskId, qint64 Seconds)
{
    auto* pTask = taskOf(TaskId);
    // The relative count becomes a point in time before it is compared, and an equal result raises
    // no signal.
    if (pTask
        && pTask->setTimeOfNextFreeListReroll(freeListRerollTimeFromCount(Seconds, preyNowSeconds(m_pClockService)))) {
        pTask->announceChange();
    }
}

void TPreyHuntingTaskStorage::setPrices(quint32 GoldReroll, quint32 RaceSelection, quint32 Cancel, quint32 RewardReroll)
{
    m_GoldRerollPrice = GoldReroll;
    m_RaceSelectionPrice = RaceSelection;
    m_CancelPrice = Cancel;
    m_RewardRerollPrice = RewardReroll;
    // Sent even when all four prices are the same as before.
    Q_EMIT pricesChanged();
}

quint32 TPreyHuntingTaskStorage::goldRerollPrice() const
{
    return m_GoldRerollPrice;
}

quint32 TPreyHuntingTaskStorage::raceSelectionPrice() const
{
    return m_RaceSelectionPrice;
}

quint32 TPreyHuntingTaskStorage::cancelHuntingTaskPrice() const
{
    return m_CancelPrice;
}

quint32 TPreyHuntingTaskStorage::rerollRewardPrice() const
{
    return m_RewardRerollPrice;
}

void TPreyHuntingTaskStorage::setPreyHuntingTaskTokensAmount(int Amount)
{
    if (Amount != m_TokensAmount) {
        m_TokensAmount = Amount;
        Q_EMIT preyHuntingTaskTokensAmountChanged();
    }
}

int TPreyHuntingTaskStorage::preyHuntingTaskTokensAmount() const
{
    return m_TokensAmount;
}

void TPreyHuntingTaskStorage::setRaceDifficulties(TRaceDifficulties Difficulties)
{
    m_RaceDifficulties = std::move(Difficulties);
}

int TPreyHuntingTaskStorage::raceDifficulty(zarno::cyclopedia::TMonsterRaceID RaceId) const
{
    const auto Found = m_RaceDifficulties.find(RaceId);
    return Found != m_RaceDifficulties.end() ? Found->second : UnknownMonsterDifficulty;
}

void TPreyHuntingTaskStorage::setRewardInfos(std::vector<TPreyHuntingTaskRewardInfo> RewardInfos)
{
    m_RewardInfos = std::move(RewardInfos);
}

TPreyHuntingTaskRewardInfo TPreyHuntingTaskStorage::rewardInfo(int Difficulty, quint8 Rating) const
{
    TPreyHuntingTaskRewardInfo Result;
    // There is no early exit, because a later row with the same difficulty and rating has to win
    // over an earlier one.
    for (const auto& Row : m_RewardInfos) {
        if (Row.difficulty == Difficulty && Row.rewardRating == Rating) {
            Result = Row;
        }
    }
    return Result;
}

void TPreyHuntingTaskStorage::setPreySelectedRaces(const TRaceIdSet& Races)
{
    // Marking is finished for all slots before the first announcement, so a listener that reads
    // another slot finds its flags up to date.
    for (const auto& pTask : m_Tasks) {
        for (auto& Race : pTask->mutableRaces()) {
            Race.isPreySelected = Races.count(Race.id) > 0;
        }
    }
    for (const auto& pTask : m_Tasks) {
        pTask->announceChange();
    }
}

TPreyHuntingTaskStorage::TRaceIdSet TPreyHuntingTaskStorage::runningTaskRaces() const
{
    TRaceIdSet Races;
    for (const auto& pTask : m_Tasks) {
        if (pTask->state() == EPreyHuntingTaskState::Running) {
            // races() returns a copy, and the local keeps it alive while its first row is read.
            const auto TaskRaces = pTask->races();
            if (!TaskRaces.empty()) {
                Races.insert(TaskRaces.front().id);
            }
        }
    }
    return Races;
}

} // namespace zarno::prey
