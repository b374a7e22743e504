/*
 * Drives the prey storage and the hunting task storage through their setters and checks slot
 * contents, change signals and received marks. The fixture builds both storages anew for each test
 * on one shared clock, so expected times can be computed exactly. A race table holding only race 7
 * is installed before each test and emptied after it, because it is set through a free function
 * and would otherwise outlive the fixture. The two storages share nothing but the clock, so the
 * test itself hands the running races from one to the other.
 */
#include "cyclopedia/RaceTables.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using namespace zarno::prey;

TPreyMonsterInformation monster(const QString& Name)
{
    return TPreyMonsterInformation { Name, nullptr };
}

class PreyStorageTest : public ::testing::Test
{
protected:
    void SetUp() override { zarno::cyclopedia::setRaceTables({ { 7, QStringLiteral("rat") } }, {}); }
    void TearDown() override { zarno::cyclopedia::setRaceTables({}, {}); }

    // Declared before the storages because members are built in this order and both initialisers
    // take this pointer.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TPreyStorage m_Storage { m_pClock };
    TPreyHuntingTaskStorage m_Tasks { m_pClock };
};

TEST_F(PreyStorageTest, EveryStateSetterClearsFirstSoTheSameGridListTwiceAnnouncesTheListTwice)
{
    const auto pSlot = m_Storage.preyDatas().at(0);
    QSignalSpy ListChanged(pSlot.get(), &TPreyData::monsterListChanged);
    const std::vector<TPreyMonsterInformation> Grid { monster("Rat"), monster("Dragon") };

    // The first call's clearing step finds the list of a new slot already empty and stays silent,
    // so two calls give three signals and not four.
    m_Storage.setGridSelection(0, Grid);
    m_Storage.setGridSelection(0, Grid);

    EXPECT_EQ(ListChanged.count(), 3); // filled, emptied by the clearing step, filled again
    EXPECT_EQ(pSlot->state(), EPreyState::GridSelection);
    EXPECT_EQ(pSlot->monsterList(), Grid);
}

TEST_F(PreyStorageTest, ASlotIdBeyondTheSlotsChangesNothingAndLeavesEverySlotPending)
{
    // Signal spies can be neither copied nor moved, so the vector holds pointers to them and can
    // grow.
    std::vector<std::unique_ptr<QSignalSpy>> Spies;
    for (const auto& pSlot : m_Storage.preyDatas()) {
        Spies.push_back(std::make_unique<QSignalSpy>(pSlot.get(), &TPreyData::stateChanged));
    }

    m_Storage.setActive(3, EPreyBonusType::DamageBoost, 20, 3, monster("Rat"));
    m_Storage.setTimeLeft(3, 100);

    for (const auto& pSpy : Spies) {
        EXPECT_EQ(pSpy->count(), 0);
    }
    // Slots 0 and 1 count as newly received only if the writes to slot 3 marked neither of them; a
    // slot that already has its data yields 0. Slot 2 is still outstanding, so the storage stays
    // incomplete.
    EXPECT_EQ(m_Storage.markPreyDataReceived(0) + m_Storage.markPreyDataReceived(1), 2);
    EXPECT_FALSE(m_Storage.isPreyDataComplete());
}

TEST_F(PreyStorageTest, ABonusOfNoneLeavesTheSlotInactiveAndClearedButReceived)
{
    m_Storage.setActive(1, EPreyBonusType::ExperienceBonus, 30, 5, monster("Rat"));
    // The 30 and the Dragon given along with None are dropped, and so are the values of the first
    // call.
    m_Storage.setActive(1, EPreyBonusType::None, 30, 5, monster("Dragon"));

    const auto pSlot = m_Storage.preyDatas().at(1);
    EXPECT_EQ(pSlot->state(), EPreyState::Inactive);
    EXPECT_EQ(pSlot->bonusType(), EPreyBonusType::None);
    EXPECT_EQ(pSlot->bonusValue(), 0);
    EXPECT_TRUE(pSlot->monsterInformation().name.isEmpty());
    // Zero because setActive had already marked the slot, although it ended inactive.
    EXPECT_EQ(m_Storage.markPreyDataReceived(1), 0);
}

TEST_F(PreyStorageTest, ALockedSlotWithoutUnlockOptionTurnsInactiveWhileATaskStaysLocked)
{
    m_Storage.setLocked(0, EPreyUnlockOption::None);
    m_Storage.setLocked(1, EPreyUnlockOption::StoreOnly);
    m_Tasks.setLocked(0, EPreyUnlockOption::None);

    EXPECT_EQ(m_Storage.preyDatas()[0]->state(), EPreyState::Inactive);
    EXPECT_EQ(m_Storage.preyDatas()[1]->state(), EPreyState::Locked);
    EXPECT_EQ(m_Storage.preyDatas()[1]->unlockOption(), EPreyUnlockOption::StoreOnly);
    EXPECT_EQ(m_Tasks.preyHuntingTaskDatas()[0]->state(), EPreyHuntingTaskState::Locked);
    EXPECT_EQ(m_Tasks.preyHuntingTaskDatas()[0]->unlockOption(), EPreyUnlockOption::None);
}

TEST_F(PreyStorageTest, TheFreeRerollTimeIsNowPlusTheCountAndZeroForNoneLeft)
{
    const auto pSlot = m_Storage.preyDatas().at(2);
    QSignalSpy Changed(pSlot.get(), &TPreyData::timeUntilFreeListRerollChanged);
    const qint64 Now = m_pClock->dateTime.toSecsSinceEpoch();

    m_Storage.setTimeUntilFreeListReroll(2, 0);
    // Both counts come out as 0, which a new slot already holds, so no signal is due.
    m_Storage.setTimeUntilFreeListReroll(2, -5);
    EXPECT_EQ(Changed.count(), 0);

    m_Storage.setTimeUntilFreeListReroll(2, 600);
    EXPECT_EQ(pSlot->timeOfNextFreeListReroll(), quint32(Now + 600));
    m_Storage.setTimeUntilFreeListReroll(2, -1);
    EXPECT_EQ(pSlot->timeOfNextFreeListReroll(), 0u);
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(PreyStorageTest, TheWildcardAmountAnnouncesBothPossibilitiesWheneverItChanges)
{
    m_Storage.setBonusRerollPrice(5);
    m_Storage.setChoosePreyPrice(3);
    QSignalSpy Amount(&m_Storage, &TPreyStorage::preyWildcardAmountChanged);
    QSignalSpy Bonus(&m_Storage, &TPreyStorage::bonusRerollPossibleChanged);
    QSignalSpy Choose(&m_Storage, &TPreyStorage::choosePreyPossibleChanged);

    m_Storage.setPreyWildcardAmount(0);
    EXPECT_EQ(Amount.count() + Bonus.count() + Choose.count(), 0);
    // An amount of 4 is below the price 5 and covers the price 3. The bonus signal fires although
    // its answer is still false, so a receiver must read the value again and not take the signal
    // for a flip.
    m_Storage.setPreyWildcardAmount(4);

    EXPECT_EQ(Amount.count(), 1);
    EXPECT_EQ(Bonus.count(), 1);
    EXPECT_EQ(Choose.count(), 1);
    EXPECT_FALSE(m_Storage.bonusRerollPossible());
    EXPECT_TRUE(m_Storage.choosePreyPossible());
}

TEST_F(PreyStorageTest, AnUnratedRaceIsOfUnknownDifficultyAndTheLastMatchingRewardRowWins)
{
    m_Tasks.setRaceDifficulties({ { 7, 2 } });
    // Both rows share the lookup pair 2 and 3, so the third number, 10 against 11, tells which of
    // them was returned.
    TPreyHuntingTaskRewardInfo First { 2, 3, 10, 1, 20, 2 };
    TPreyHuntingTaskRewardInfo Later { 2, 3, 11, 4, 22, 8 };
    m_Tasks.setRewardInfos({ First, Later });

    EXPECT_EQ(m_Tasks.raceDifficulty(7), 2);
    EXPECT_EQ(m_Tasks.raceDifficulty(8), 6);
    EXPECT_EQ(m_Tasks.rewardInfo(2, 3).smallHuntAmount, 11);
    // No row matches 6 and 3. The fallback carries rating 0, not the 3 that was asked for.
    const auto Default = m_Tasks.rewardInfo(6, 3);
    EXPECT_EQ(Default.difficulty, 6);
    EXPECT_EQ(Default.rewardRating, 0);
    EXPECT_EQ(Default.bigHuntReward, 0);
}

TEST_F(PreyStorageTest, OnlyARunningTaskMarksItsRaceAndEveryTaskWriteIsAnnouncedOnce)
{
    TPreyHuntingTaskRaceInfo Rat;
    Rat.id = 7;
    TPreyHuntingTaskRaceInfo Dragon;
    Dragon.id = 9;
    const auto pTask = m_Tasks.preyHuntingTaskDatas().at(0);
    QSignalSpy Changed(pTask.get(), &TPreyHuntingTaskData::preyHuntingTaskChanged);

    m_Tasks.setTask(0, Rat, true, 400, 12, 3, false);
    m_Tasks.setTask(1, Dragon, false, 100, 100, 2, true);
    m_Storage.setHuntingTaskRaces(m_Tasks.runningTaskRaces());

    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Storage.preyDatas()[0]->huntingTaskRaces(), (TPreyData::TRaceIdSet { 7 }));
    EXPECT_TRUE(pTask->bigHuntAmountSelected());
    EXPECT_EQ(pTask->amountHunted(), 12);
}

TEST_F(PreyStorageTest, AnActivePreyIsMatchedToItsRaceIgnoringCase)
{
    // RAT finds the entry rat, race 7. Nobody has no entry and adds 0 to the set, so callers must
    // expect a 0 among the races.
    m_Storage.setActive(0, EPreyBonusType::ImprovedLoot, 40, 2, monster("RAT"));
    m_Storage.setActive(1, EPreyBonusType::ImprovedLoot, 40, 2, monster("Nobody"));

    EXPECT_EQ(m_Storage.activePreyRaces(), (TPreyStorage::TRaceIdSet { 7, 0 }));
}

} // namespace
