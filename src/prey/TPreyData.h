#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "protocol/types/EPreyBonusType.h"
#include "protocol/types/EPreyState.h"
#include "prey/EPreyUnlockOption.h"
#include "prey/TPreyId.h"
#include "prey/TPreyMonsterInformation.h"

#include <QObject>

#include <unordered_set>
#include <vector>

namespace zarno::prey {

// One prey slot as the server last described it. Only the prey storage writes it; every signal fires only when
// its value really changes.
class TPreyData : public QObject
{
    Q_OBJECT

public:
    using TRaceIdSet = std::unordered_set<zarno::cyclopedia::TMonsterRaceID>;

    explicit TPreyData(TPreyId PreyId);
    ~TPreyData() override;

    TPreyId preyId() const { return m_PreyId; }
    EPreyState state() const { return m_State; }
    EPreyUnlockOption unlockOption() const { return m_UnlockOption; }
    // Seconds, as last sent by the server; the client does not count it down.
    qint64 timeLeft() const { return m_TimeLeft; }
    EPreyBonusType bonusType() const { return m_BonusType; }
    quint16 bonusValue() const { return m_BonusValue; }
    quint8 bonusGrade() const { return m_BonusGrade; }
    TPreyMonsterInformation monsterInformation() const { return m_MonsterInformation; }
    // Seconds since the Unix epoch; 0 means a free list reroll is available now.
    quint32 timeOfNextFreeListReroll() const { return m_TimeOfNextFreeListReroll; }
    std::vector<TPreyMonsterInformation> monsterList() const { return m_MonsterList; }
    std::vector<zarno::cyclopedia::TMonsterRaceID> monsterRaceList() const { return m_MonsterRaceList; }
    EPreyAutomaticExtendType automaticExtendType() const { return m_AutomaticExtendType; }
    TRaceIdSet huntingTaskRaces() const { return m_HuntingTaskRaces; }

    // Resets what depends on the state: unlock option, bonus, creature, both lists and the time left.
    void clearSlotData();
    void setMonsterInformation(const TPreyMonsterInformation& Information);
    void setMonsterList(const std::vector<TPreyMonsterInformation>& MonsterList);
    // From the server's count of seconds until the free reroll; a count of 0 or less means it is free now.
    void setTimeUntilFreeListReroll(qint64 Seconds, qint64 NowSeconds);

    void setState(EPreyState State);
    void setUnlockOption(EPreyUnlockOption Option);
    void setTimeLeft(qint64 Seconds);
    void setBonus(EPreyBonusType Type, quint16 Value, quint8 Grade);
    void setMonsterRaceList(const std::vector<zarno::cyclopedia::TMonsterRaceID>& RaceList);
    void setAutomaticExtendType(EPreyAutomaticExtendType Type);
    void setHuntingTaskRaces(const TRaceIdSet& Races);

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterRaceListChanged();
    void huntingTaskRacesChanged();

private:
    const TPreyId m_PreyId;
    EPreyState m_State = EPreyState::Inactive;
    EPreyUnlockOption m_UnlockOption = EPreyUnlockOption::None;
    qint64 m_TimeLeft = 0;
    EPreyBonusType m_BonusType = EPreyBonusType::None;
    quint16 m_BonusValue = 0;
    quint8 m_BonusGrade = 0;
    TPreyMonsterInformation m_MonsterInformation;
    quint32 m_TimeOfNextFreeListReroll = 0;
    std::vector<TPreyMonsterInformation> m_MonsterList;
    std::vector<zarno::cyclopedia::TMonsterRaceID> m_MonsterRaceList;
    EPreyAutomaticExtendType m_AutomaticExtendType = EPreyAutomaticExtendType::NotExtending;
    TRaceIdSet m_HuntingTaskRaces;
};

// The time of the next free list reroll from the server's count of seconds, cut to 32 bits as the slots keep it.
quint32 freeListRerollTimeFromCount(qint64 SecondsUntilFreeReroll, qint64 NowSeconds);

} // namespace zarno::prey
