#include "player/TCooldownStorage.h"
#include "player/TSpellInfoStorage.h"

#include <QSignalSpy>

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using zarno::game::TCooldownInterval;
using zarno::game::TCooldownStorage;

namespace {

// Spell 1 heals (group 2, 1000 ms of its own); 65000 is no spell of the client's table; rune 3152 is made by
// spell 4 and blocks the healing group.
constexpr quint16 KnownSpell = 1;
constexpr quint16 UnknownSpell = 65000;

class CooldownStorage : public ::testing::Test
{
protected:
    zarno::game::TSpellInfoStorage SpellInfoStorage;
    TCooldownStorage Storage { &SpellInfoStorage, nullptr };
};

bool sameInterval(const TCooldownInterval& Actual, qint64 Remaining, qint64 Duration, qint64 End)
{
    return Actual.remaining == Remaining && Actual.duration == Duration && Actual.end == End;
}

} // namespace

TEST_F(CooldownStorage, ADelayOfZeroEndsARunningCooldown)
{
    Storage.updateSpellCooldownEnd(KnownSpell, 1800);
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldown(KnownSpell, 1000), 800, 1000, 1800));
    // What the handler does for a delay of 0 at time 1200.
    Storage.setSpellCooldownEnd(KnownSpell, 1200);
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldown(KnownSpell, 1200), 0, 0, 0));
    ASSERT_EQ(Storage.getSpellCooldowns(1199).size(), 1U);

    QSignalSpy Changed(&Storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged);
    Storage.expireCooldowns(1201);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Storage.getSpellCooldowns(0).empty()) << "the entry is gone";
}

TEST_F(CooldownStorage, AnEntryEndingExactlyNowSurvivesExpiry)
{
    Storage.updateSpellCooldownEnd(KnownSpell, 500);
    Storage.setGroupCooldown(2, 0, 500);
    Storage.setMultiUseCooldown(0, 500);
    QSignalSpy SpellsChanged(&Storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged);
    QSignalSpy MultiUseChanged(&Storage, &TCooldownStorage::multiUseCooldownChanged);
    Storage.expireCooldowns(500);
    EXPECT_EQ(SpellsChanged.count(), 0);
    EXPECT_EQ(MultiUseChanged.count(), 0);
    EXPECT_EQ(Storage.getSpellCooldowns(499).size(), 1U);
    EXPECT_TRUE(sameInterval(Storage.getGroupCooldownState(2, 499), 1, 500, 500));

    Storage.expireCooldowns(501);
    EXPECT_EQ(SpellsChanged.count(), 1) << "spell and group expire together with one signal";
    EXPECT_EQ(MultiUseChanged.count(), 1);
    EXPECT_TRUE(sameInterval(Storage.getGroupCooldownState(2, 0), 0, 0, 0));
}

TEST_F(CooldownStorage, AFreshGroupListHasNineIdleGroupsWithoutTheFifth)
{
    const auto Groups = Storage.getGroupCooldowns(12345);
    ASSERT_EQ(Groups.size(), 9U);
    const quint8 Expected[] = { 1, 2, 3, 4, 6, 7, 8, 9, 10 };
    for (size_t Index = 0; Index < Groups.size(); ++Index) {
        EXPECT_EQ(Groups[Index].Group, Expected[Index]);
        EXPECT_EQ(Groups[Index].Remaining, 0);
        EXPECT_EQ(Groups[Index].Duration, 1);
    }
}

TEST_F(CooldownStorage, AnUnknownSpellKeepsItsFirstEndAndIsNeverListed)
{
    Storage.updateSpellCooldownEnd(UnknownSpell, 700);
    Storage.updateSpellCooldownEnd(UnknownSpell, 9000);
    EXPECT_TRUE(Storage.getSpellCooldowns(0).empty());
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldown(UnknownSpell, 0), 0, 0, 0));
    // The entry still ends at 700: expiring at 701 removes it, and nothing is left for 9001.
    QSignalSpy Changed(&Storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged);
    Storage.expireCooldowns(701);
    Storage.expireCooldowns(9001);
    EXPECT_EQ(Changed.count(), 1);

    Storage.updateSpellCooldownEnd(KnownSpell, 700);
    Storage.updateSpellCooldownEnd(KnownSpell, 900);
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldown(KnownSpell, 0), 900, 1000, 900));
}

TEST_F(CooldownStorage, TheMultiUseCooldownIsReportedUntilItIsExpired)
{
    Storage.setMultiUseCooldown(1000, 2000);
    EXPECT_TRUE(sameInterval(Storage.getMultiUseCooldown(1500), 500, 1000, 2000));
    EXPECT_TRUE(sameInterval(Storage.getMultiUseCooldown(2500), 0, 1000, 2000));
}

TEST_F(CooldownStorage, SpellsAndRunesAreBlockedByTheirGroups)
{
    Storage.setGroupCooldown(2, 1000, 3000);
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldownIncludingGroups(KnownSpell, 2000), 1000, 2000, 3000));
    EXPECT_TRUE(sameInterval(Storage.getSpellCooldownIncludingGroups(UnknownSpell, 2000), 0, 0, 0));
    // The healing rune's group is 2 as well; without a multi-use cooldown the group decides.
    EXPECT_TRUE(sameInterval(Storage.getRuneCooldown(3152, 2000), 1000, 2000, 3000));
}

TEST_F(CooldownStorage, PassiveAbilitiesAreReportedOnlyForKnownAbilities)
{
    Storage.setPassiveAbilityCooldown(1, 5000, 6000, true, 42000);
    Storage.setPassiveAbilityCooldown(200, 5000, 6000, true, 42000);
    EXPECT_EQ(Storage.getPassiveAbilityCooldown(1).FirstDuration, 5000);
    EXPECT_TRUE(Storage.getPassiveAbilityCooldown(1).Flag);
    EXPECT_EQ(Storage.getPassiveAbilityCooldown(1).StoredAt, 42000) << "the caller's time, not the wall clock";
    EXPECT_EQ(Storage.getPassiveAbilityCooldown(200).FirstDuration, 0);
    Storage.setPassiveAbilityCounter(1, 2, 5);
    EXPECT_EQ(Storage.getPassiveAbilityCounter(1).Limit, 5);
}

// Views keep the answers until the next end: it must be the earliest end still ahead of any kind.
TEST_F(CooldownStorage, TheNextCooldownEndIsTheEarliestEndAhead)
{
    EXPECT_EQ(Storage.nextCooldownEnd(1000), std::numeric_limits<qint64>::max());
    // The spell's own second overlaps the end of its group's block.
    Storage.updateSpellCooldownEnd(KnownSpell, 3500);
    Storage.setGroupCooldown(2, 1000, 3000);
    Storage.setMultiUseCooldown(1000, 4000);
    const std::vector<std::pair<qint64, qint64>> Cases
        = { { 1000, 3000 }, { 2999, 3000 }, { 3000, 3500 }, { 3500, 4000 }, { 4000, std::numeric_limits<qint64>::max() } };
    for (const auto& [Now, Expected] : Cases) {
        EXPECT_EQ(Storage.nextCooldownEnd(Now), Expected) << Now;
    }
    // Up to that moment the spell's answer keeps its end and duration; at it the group drops out.
    const TCooldownInterval Before = Storage.getSpellCooldownIncludingGroups(KnownSpell, 2999);
    const TCooldownInterval At = Storage.getSpellCooldownIncludingGroups(KnownSpell, 3000);
    EXPECT_TRUE(sameInterval(Before, 501, 2500, 3500));
    EXPECT_TRUE(sameInterval(At, 500, 1000, 3500));
}
