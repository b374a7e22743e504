/*
 * Holds one slot's plain values; the storage resets them, writes the new ones and then announces.
 */
#include "prey/TPreyHuntingTaskData.h"

namespace zarno::prey {

TPreyHuntingTaskData::TPreyHuntingTaskData(TPreyHuntingTaskID TaskId)
    : m_TaskId(TaskId)
{
}

TPreyHuntingTaskData::~TPreyHuntingTaskData() = default;

// State and free reroll time survive; a caller sets the new state next.
void TPreyHuntingTaskData::resetTask()
{
    m_Races.clear();
    m_AmountToHunt = 0;
    m_AmountHunted = 0;
    m_RewardRating = 0;
    m_BigHuntAmountSelected = false;
    m_UnlockOption = EPreyUnlockOption::None;
}

void TPreyHuntingTaskData::setHunt(
    bool BigHuntAmountSelected, quint16 AmountToHunt, quint16 AmountHunted, quint8 RewardRating)
{
    m_BigHuntAmountSelected = BigHuntAmountSelected;
    m_AmountToHunt = AmountToHunt;
    m_AmountHunted = AmountHunted;
    m_RewardRating = RewardRating;
}

// The result lets the storage skip the announcement when the same time arrives again.
bool TPreyHuntingTaskData::setTimeOfNextFreeListReroll(quint32 Time)
{
    if (Time == m_TimeOfNextFreeListReroll) {
        return false;
    }
    m_TimeOfNextFreeListReroll = Time;
    return true;
}

} // namespace zarno::prey
