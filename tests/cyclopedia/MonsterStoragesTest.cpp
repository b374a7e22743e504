#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using zarno::cyclopedia::TMonsterBonusEffect;
using zarno::cyclopedia::TMonsterBonusEffectStorage;
using zarno::cyclopedia::TMonsterRace;
using zarno::cyclopedia::TMonsterRaceStorage;

namespace {

TMonsterRace monsterStorageRace(quint16 RaceID, const QString& Name)
{
    TMonsterRace Race;
    Race.raceId = RaceID;
    Race.name = Name;
    return Race;
}

TEST(MonsterRaceStorageTest, FullyUnlockedUpdatesReplaceNamedRacesAndKeepTheOthers)
{
    TMonsterRaceStorage Storage;
    QSignalSpy Changed(&Storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    Storage.setFullyUnlockedMonsterRaces({ monsterStorageRace(5, "old five"), monsterStorageRace(7, "old seven") });
    Storage.setFullyUnlockedMonsterRaces({ monsterStorageRace(5, "new five"), monsterStorageRace(9, "nine") });
    Storage.setFullyUnlockedMonsterRaces({});

    EXPECT_EQ(Changed.count(), 3);
    const auto& Races = Storage.fullyUnlockedMonsterRaces();
    ASSERT_EQ(Races.size(), 3u);
    EXPECT_EQ(Races.at(5).name, "new five");
    EXPECT_EQ(Races.at(7).name, "old seven");
    EXPECT_EQ(Races.at(9).name, "nine");
}

TEST(MonsterRaceStorageTest, ClearingTheRacesKeepsTheOverviewAndAListedRaceHasNoUnlockedAppearance)
{
    TMonsterRaceStorage Storage;
    Storage.setMonsterClassificationSummary({ { "Slime", 4, 1 } });
    Storage.setMonsterClassificationMonsters("Slime", { monsterStorageRace(3, "three") });
    Storage.setFullyUnlockedMonsterRaces({ monsterStorageRace(4, "four") });
    EXPECT_EQ(Storage.fullyUnlockedRaceAppearance(3), nullptr);

    QSignalSpy Summary(&Storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    Storage.clearRaces();
    Storage.setMonsterClassificationSummary({ { "Slime", 4, 1 } });
    EXPECT_EQ(Summary.count(), 0);
    EXPECT_TRUE(Storage.monsterRaces().empty());
    EXPECT_TRUE(Storage.fullyUnlockedMonsterRaces().empty());
    EXPECT_EQ(Storage.currentClassification(), "Slime");
    EXPECT_EQ(Storage.monsterClassificationSummary().size(), 1u);
}

TEST(MonsterBonusEffectStorageTest, AClearedAssignmentMakesAnEffectAssignableAndResetIsSilent)
{
    TMonsterBonusEffectStorage Storage;
    TMonsterBonusEffect Effect;
    Effect.bonusEffectId = 2;
    Effect.unlocked = true;
    Effect.assignedRaceId = 5;
    Storage.setBonusEffects({ Effect });
    EXPECT_TRUE(Storage.getUnlockedUnassignedBonusEffects().empty());
    Effect.assignedRaceId = 0;
    Storage.setBonusEffects({ Effect });
    ASSERT_EQ(Storage.getUnlockedUnassignedBonusEffects().size(), 1u);

    Storage.setBonusPoints(30);
    Storage.setRemainingNumberOfAssignableBonusEffects(TMonsterBonusEffectStorage::NoAssignmentLimit);
    QSignalSpy Points(&Storage, &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy Remaining(&Storage, &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    QSignalSpy Effects(&Storage, &TMonsterBonusEffectStorage::bonusEffectsChanged);
    Storage.reset();
    EXPECT_TRUE(Storage.bonusEffects().empty());
    EXPECT_EQ(Storage.bonusPoints(), 0);
    EXPECT_EQ(Storage.remainingNumberOfAssignableBonusEffects(), 0);
    EXPECT_EQ(Points.count() + Remaining.count() + Effects.count(), 0);
}

} // namespace
