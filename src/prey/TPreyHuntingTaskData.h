#pragma once

#include "prey/EPreyUnlockOption.h"
#include "prey/TPreyHuntingTaskRaceInfo.h"
#include "prey/TPreyId.h"
#include "protocol/types/EPreyHuntingTaskState.h"

#include <QObject>

#include <utility>
#include <vector>

namespace zarno::prey {

// One hunting-task slot as the server last described it. Only the hunting-task storage writes it and announces
// every write with preyHuntingTaskChanged.
class TPreyHuntingTaskData : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskData(TPreyHuntingTaskID TaskId);
    ~TPreyHuntingTaskData() override;

    TPreyHuntingTaskID taskId() const { return m_TaskId; }
    EPreyHuntingTaskState state() const { return m_State; }
    // The offered races while selecting; exactly the hunted race while running or finished.
    std::vector<TPreyHuntingTaskRaceInfo> races() const { return m_Races; }
    EPreyUnlockOption unlockOption() const { return m_UnlockOption; }
    bool bigHuntAmountSelected() const { return m_BigHuntAmountSelected; }
    quint16 amountToHunt() const { return m_AmountToHunt; }
    quint16 amountHunted() const { return m_AmountHunted; }
    quint8 rewardRating() const { return m_RewardRating; }
    // Seconds since the Unix epoch; 0 means a free list reroll is available now.
    quint32 timeOfNextFreeListReroll() const { return m_TimeOfNextFreeListReroll; }

    // The storage's writers; none of them signals, the storage announces each write once.
    void resetTask();
    void setState(EPreyHuntingTaskState State) { m_State = State; }
    void setRaces(std::vector<TPreyHuntingTaskRaceInfo> Races) { m_Races = std::move(Races); }
    std::vector<TPreyHuntingTaskRaceInfo>& mutableRaces() { return m_Races; }
    void setUnlockOption(EPreyUnlockOption Option) { m_UnlockOption = Option; }
    void setHunt(bool BigHuntAmountSelected, quint16 AmountToHunt, quint16 AmountHunted, quint8 RewardRating);
    // Whether the stored time changed.
    bool setTimeOfNextFreeListReroll(quint32 Time);
    void announceChange() { Q_EMIT preyHuntingTaskChanged(); }

Q_SIGNALS:
    void preyHuntingTaskChanged();

private:
    const TPreyHuntingTaskID m_TaskId;
    EPreyHuntingTaskState m_State = EPreyHuntingTaskState::Exhausted;
    std::vector<TPreyHuntingTaskRaceInfo> m_Races;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::None;
    bool m_BigHuntAmountSelected = false;
    quint16 m_AmountToHunt = 0;
    quint16 m_AmountHunted = 0;
    quint8 m_RewardRating = 0;
    quint32 m_TimeOfNextFreeListReroll = 0;
};

} // namespace zarno::prey
