/*
 * Keeps the state of one prey slot and tells listeners about changes. Each setter compares first,
 * then stores, then emits, so a directly connected listener already reads the new value and a
 * repeated server message stays silent.
 */
#include "prey/TPreyData.h"

namespace zarno::prey {

quint32 freeListRerollTimeFromCount(qint64 SecondsUntilFreeReroll, qint64 NowSeconds)
{
    // The test comes first so that 0 keeps its meaning of free now: at time 1000 a count of 90
    // gives 1090, while 0 or -5 gives 0, not 1000 or 995.
    return SecondsUntilFreeReroll <= 0 ? 0 : static_cast<quint32>(NowSeconds + SecondsUntilFreeReroll);
}

TPreyData::TPreyData(TPreyId PreyId)
    : m_PreyId(PreyId)
{
}

TPreyData::~TPreyData() = default;

void TPreyData::clearSlotData()
{
    // Signals go out step by step, so a listener to an early one still sees old values in the
    // fields reset further down. State, reroll time, extend type and hunting task races are left
    // as they are.
    setUnlockOption(EPreyUnlockOption::None);
    setBonus(EPreyBonusType::None, 0, 0);
    setMonsterInformation({});
    if (!m_MonsterList.empty()) {
        m_MonsterList.clear();
        Q_EMIT monsterListChanged();
    }
    if (!m_MonsterRaceList.empty()) {
        m_MonsterRaceList.clear();
        Q_EMIT monsterRaceListChanged();
    }
    setTimeLeft(0);
}

void TPreyData::setMonsterInformation(const TPreyMonsterInformation& Information)
{
    if (Information != m_MonsterInformation) {
        m_MonsterInformation = Information;
        Q_EMIT monsterInformationChanged();
    }
}

void TPreyData::setMonsterList(const std::vector<TPreyMonsterInformation>& MonsterList)
{
    if (MonsterList != m_MonsterList) {
        m_MonsterList = MonsterList;
        Q_EMIT monsterListChanged();
    }
}

void TPreyData::setTimeUntilFreeListReroll(qint64 Seconds, qint64 NowSeconds)
{
    const quint32 Time = freeListRerollTimeFromCount(Seconds, NowSeconds);
    // The point in time is compared, not the count: 60 seconds at 1000 and 50 at 1010 both give
    // 1060, so the second emits nothing.
    if (Time != m_TimeOfNextFreeListReroll) {
        m_TimeOfNextFreeListReroll = Time;
        Q_EMIT timeUntilFreeListRerollChanged();
    }
}

void TPreyData::setState(EPreyState State)
{
    if (State != m_State) {
        m_State = State;
        Q_EMIT stateChanged();
    }
}

void TPreyData::setUnlockOption(EPreyUnlockOption Option)
{
    if (Option != m_UnlockOption) {
        m_UnlockOption = Option;
        Q_EMIT unlockOptionChanged();
    }
}

void TPreyData::setTimeLeft(qint64 Seconds)
{
    if (Seconds != m_TimeLeft) {
        m_TimeLeft = Seconds;
        Q_EMIT timeLeftChanged();
    }
}

void TPreyData::setBonus(EPreyBonusType Type, quint16 Value, quint8 Grade)
{
    // The three values share one signal and are all stored before it, so listeners never see a
    // half-updated bonus.
    if (Type != m_BonusType || Value != m_BonusValue || Grade != m_BonusGrade) {
        m_BonusType = Type;
        m_BonusValue = Value;
        m_BonusGrade = Grade;
        Q_EMIT bonusChanged();
    }
}

void TPreyData::setMonsterRaceList(const std::vector<zarno::cyclopedia::TMonsterRaceID>& RaceList)
{
    if (RaceList != m_MonsterRaceList) {
        m_MonsterRaceList = RaceList;
        Q_EMIT monsterRaceListChanged();
    }
}

void TPreyData::setAutomaticExtendType(EPreyAutomaticExtendType Type)
{
    if (Type != m_AutomaticExtendType) {
        m_AutomaticExtendType = Type;
        Q_EMIT automaticExtendTypeChanged();
    }
}

void TPreyData::setHuntingTaskRaces(const TRaceIdSet& Races)
{
    // Sets compare without regard to order, unlike the two lists above, where a mere reordering
    // counts as a change.
    if (Races != m_HuntingTaskRaces) {
        m_HuntingTaskRaces = Races;
        Q_EMIT huntingTaskRacesChanged();
    }
}

} // namespace zarno::prey
