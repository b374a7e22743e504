#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "prey/EPreyUnlockOption.h"
#include "prey/TPreyHuntingTaskRaceInfo.h"
#include "prey/TPreyHuntingTaskRewardInfo.h"
#include "prey/TPreyId.h"

#include <QObject>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::prey {

class TPreyHuntingTaskData;

// The session's three hunting-task slots, their prices, the hunting-task token balance and the difficulty and
// reward tables the server sends once. An operation given a task id the storage has no slot for does nothing.
class TPreyHuntingTaskStorage : public QObject
{
    Q_OBJECT

public:
    using TRaceIdSet = std::unordered_set<zarno::cyclopedia::TMonsterRaceID>;
    using TRaceDifficulties = std::unordered_map<zarno::cyclopedia::TMonsterRaceID, int>;

    // The clock tells "now" for the free list rerolls; without one the client's clock does.
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClockService = nullptr);
    ~TPreyHuntingTaskStorage() override;

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> preyHuntingTaskDatas() const;
    // The task setters reset the slot first (the free reroll time stays) and announce it once, changed or not.
    virtual void setSelection(TPreyHuntingTaskID TaskId, const std::vector<TPreyHuntingTaskRaceInfo>& Races, bool Grid);
    virtual void setTask(TPreyHuntingTaskID TaskId, const TPreyHuntingTaskRaceInfo& Race, bool BigHuntAmountSelected,
        quint16 AmountToHunt, quint16 AmountHunted, quint8 RewardRating, bool Finished);
    virtual void setLocked(TPreyHuntingTaskID TaskId, EPreyUnlockOption UnlockOption);
    virtual void setExhausted(TPreyHuntingTaskID TaskId);
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID TaskId, qint64 Seconds);
    virtual void setPrices(quint32 GoldReroll, quint32 RaceSelection, quint32 Cancel, quint32 RewardReroll);
    virtual quint32 goldRerollPrice() const;
    virtual quint32 raceSelectionPrice() const;
    virtual quint32 cancelHuntingTaskPrice() const;
    virtual quint32 rerollRewardPrice() const;
    virtual void setPreyHuntingTaskTokensAmount(int Amount);
    virtual int preyHuntingTaskTokensAmount() const;
    virtual void setRaceDifficulties(TRaceDifficulties Difficulties);
    // UnknownMonsterDifficulty for a race the server never rated.
    virtual int raceDifficulty(zarno::cyclopedia::TMonsterRaceID RaceId) const;
    virtual void setRewardInfos(std::vector<TPreyHuntingTaskRewardInfo> RewardInfos);
    // The last row of that difficulty and rating; the default row when there is none.
    virtual TPreyHuntingTaskRewardInfo rewardInfo(int Difficulty, quint8 Rating) const;
    // Marks the race rows of every task by whether they are an active prey; announces every task.
    virtual void setPreySelectedRaces(const TRaceIdSet& Races);
    // The hunted race of every running task (finished ones do not count).
    virtual TRaceIdSet runningTaskRaces() const;

Q_SIGNALS:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    TPreyHuntingTaskData* taskOf(TPreyHuntingTaskID TaskId) const;

    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_Tasks;
    quint32 m_GoldRerollPrice = 0;
    quint32 m_RaceSelectionPrice = 0;
    quint32 m_CancelPrice = 0;
    quint32 m_RewardRerollPrice = 0;
    TRaceDifficulties m_RaceDifficulties;
    std::vector<TPreyHuntingTaskRewardInfo> m_RewardInfos;
    int m_TokensAmount = 0;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::prey
