/*
 * Exercises TDailyRewardStorage alone, calling its setters directly and watching its change
 * signals. Reward sets are built in steps: beginAddReward, one call for the free and one for the
 * premium half, then finishAddReward, which throws while a half is missing. The other tests cover
 * the sorted bonuses and the rule that a setter announces a value only when it differs from the
 * stored one.
 */
#include "dailyreward/TDailyRewardFixedItems.h"
#include "dailyreward/TDailyRewardPickItems.h"
#include "dailyreward/TDailyRewardStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <stdexcept>

using namespace zarno::dailyreward;
using zarno::appearances::TObjectAppearanceInstanceTypeID;

namespace {

TObjectAppearanceInstanceTypeID storageObject(quint16 Id)
{
    TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = Id;
    return Identity;
}

} // namespace

// The message handler's tests and the signal tests below start from this state. Frozen matters
// most: setting it on a new storage is no change and must not be announced.
TEST(DailyRewardStorage, AFreshStorageIsFrozenAndEmpty)
{
    const TDailyRewardStorage Storage;
    EXPECT_EQ(Storage.getDailyRewardStreakState(), EDailyRewardStreakState::Frozen);
    EXPECT_TRUE(Storage.getDailyRewards().empty());
    EXPECT_FALSE(Storage.isDailyRewardReadyToPickUp());
    EXPECT_EQ(Storage.getDailyRewardCollectability(), DAILY_REWARD_FULLY_COLLECTABLE);
}

TEST(DailyRewardStorage, BonusesAreKeptSortedByTheirNeededStreak)
{
    TDailyRewardStorage Storage;
    // The streaks arrive as 7, 2, 5, an order that is neither rising nor falling, so neither
    // keeping nor reversing it would pass.
    Storage.addRestingAreaBonus(7, QStringLiteral("Swift Recovery"));
    Storage.addRestingAreaBonus(2, QStringLiteral("Gentle Mending"));
    Storage.addRestingAreaBonus(5, QStringLiteral("Clear Mind"));
    const auto Bonuses = Storage.getRestingAreaBonuses();
    ASSERT_EQ(Bonuses.size(), 3U);
    EXPECT_EQ(Bonuses[0].neededRewardStreakLength, 2);
    EXPECT_EQ(Bonuses[1].neededRewardStreakLength, 5);
    EXPECT_EQ(Bonuses[2].neededRewardStreakLength, 7);
    EXPECT_EQ(Bonuses[2].text, QStringLiteral("Swift Recovery"));

    Storage.clearRestingAreaBonuses();
    EXPECT_TRUE(Storage.getRestingAreaBonuses().empty());
}

TEST(DailyRewardStorage, ASetNeedsBothHalvesBeforeItIsAdded)
{
    TDailyRewardStorage Storage;
    Storage.beginAddReward();
    // The first argument tells the half: false is the free one, true the premium one.
    Storage.addPickItemsReward(false, 2, { storageObject(100), storageObject(101) });
    // A try block is used here rather than EXPECT_THROW because the text of the exception is
    // checked too.
    try {
        Storage.finishAddReward();
        // Reached only if nothing was thrown. FAIL also returns from the test.
        FAIL() << "a set with only its free half was added";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Both free and premium reward must be set before finishAddReward");
    }
    EXPECT_TRUE(Storage.getDailyRewards().empty());

    // The free half is still pending; the premium one completes the set.
    Storage.addFixedItemsReward(true, 2, 50, { storageObject(100) }, { 3 });
    // Succeeds without a second beginAddReward, which shows that the failed attempt above did not
    // discard the free half.
    Storage.finishAddReward();
    const auto Rewards = Storage.getDailyRewards();
    ASSERT_EQ(Rewards.size(), 1U);
    // Checked with ASSERT because the line after it uses the result of the cast without testing it
    // for null.
    ASSERT_EQ(Rewards[0].freeReward->rewardType(), DAILY_REWARD_PICK_ITEMS);
    EXPECT_EQ(std::dynamic_pointer_cast<TDailyRewardPickItems>(Rewards[0].freeReward)->pickCount, 2);
    const auto pPremium = std::dynamic_pointer_cast<TDailyRewardFixedItems>(Rewards[0].premiumReward);
    ASSERT_NE(pPremium, nullptr);
    EXPECT_EQ(pPremium->preyWildcards, 2U);
    EXPECT_EQ(pPremium->xpBoost, 50U);
    ASSERT_EQ(pPremium->items.size(), 1U);
    EXPECT_EQ(pPremium->items[0].item.typeId, 100);
    EXPECT_EQ(pPremium->items[0].count, 3);

    // The next set starts empty again.
    Storage.beginAddReward();
    // Both halves of the finished set must be gone by now. If they were kept, this call would add
    // the same set a second time instead of throwing.
    EXPECT_THROW(Storage.finishAddReward(), std::runtime_error);
    EXPECT_EQ(Storage.getDailyRewards().size(), 1U);
}

// Items and counts are two parallel lists, matched by index, so different lengths are refused
// before anything is stored.
TEST(DailyRewardStorage, ItemsAndCountsOfDifferentLengthsThrowAndChangeNothing)
{
    TDailyRewardStorage Storage;
    Storage.beginAddReward();
    try {
        // Three objects stand against two counts, so the last object would have no count.
        Storage.addFixedItemsReward(
            false, 0, 0, { storageObject(100), storageObject(101), storageObject(102) }, { 1, 2 });
        FAIL() << "three items with two counts were taken";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Number of elements in ItemList do not match number of elements in ItemCounts.");
    }
    // Fills the premium half, so a missing free half is the one reason left for finishAddReward to
    // throw. Had the refused call stored its items, the set would be complete and get added.
    Storage.addPickItemsReward(true, 1, { storageObject(100) });
    EXPECT_THROW(Storage.finishAddReward(), std::runtime_error) << "the free half was set after all";
    EXPECT_TRUE(Storage.getDailyRewards().empty());
}

// The comparison covers the contents of the entries and not just their number, as the changed
// description further down shows.
TEST(DailyRewardStorage, AnEqualHistoryIsNotAnnouncedAgain)
{
    TDailyRewardStorage Storage;
    QSignalSpy Changed(&Storage, &TDailyRewardStorage::dailyRewardHistoryChanged);
    std::vector<TDailyRewardHistoryEntry> History { { 1000, DAILY_REWARD_HISTORY_COLLECTION,
                                                        QStringLiteral("Collected a reward"), 3 },
        { 2000, DAILY_REWARD_HISTORY_GAINJOKER, QStringLiteral("Gained a joker"), 3 } };
    Storage.setDailyRewardHistory(History);
    Storage.setDailyRewardHistory(History);
    EXPECT_EQ(Changed.count(), 1);

    // One text in the second entry differs while length, times and kinds stay the same; that is
    // enough for a second signal.
    History[1].description = QStringLiteral("Gained two jokers");
    Storage.setDailyRewardHistory(History);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Storage.getDailyRewardHistory()[1].description, QStringLiteral("Gained two jokers"));
}

// Each announcing setter tells a change once and an equal value not at all.
TEST(DailyRewardStorage, SettersAnnounceOnlyChanges)
{
    TDailyRewardStorage Storage;
    const struct
    {
        const char* pWhat;
        // Pointer to a member signal without parameters, which lets one loop attach a spy to a
        // different signal in each row.
        void (TDailyRewardStorage::*pSignal)();
        std::function<void()> set;
    } Cases[] = {
        { "instant reward access", &TDailyRewardStorage::instantRewardAccessAmountChanged,
            [&] { Storage.setInstantRewardAccessAmount(4); } },
        { "jokers", &TDailyRewardStorage::dailyRewardJokerAmountChanged,
            [&] { Storage.setDailyRewardJokerAmount(2); } },
        { "jokers needed", &TDailyRewardStorage::jokersNeededForCollectingChanged,
            [&] { Storage.setJokersNeededForCollecting(1); } },
        { "streak state", &TDailyRewardStorage::dailyRewardStreakStateChanged,
            [&] { Storage.setDailyRewardStreakState(EDailyRewardStreakState::Running); } },
        { "ready to pick up", &TDailyRewardStorage::dailyRewardReadyToPickUpChanged,
            [&] { Storage.setDailyRewardReadyToPickUp(true); } },
    };
    for (const auto& Case : Cases) {
        // The spy is created anew for each row and before the setter runs, so signals of earlier
        // rows are not counted.
        QSignalSpy Changed(&Storage, Case.pSignal);
        Case.set();
        // The second call passes the value just stored and must not add to the count.
        Case.set();
        EXPECT_EQ(Changed.count(), 1) << Case.pWhat;
    }
    // A new object is needed because the loop has already moved Storage to Running, where setting
    // Frozen would be a real change.
    TDailyRewardStorage Fresh;
    QSignalSpy FreshChanged(&Fresh, &TDailyRewardStorage::dailyRewardStreakStateChanged);
    Fresh.setDailyRewardStreakState(EDailyRewardStreakState::Frozen);
    EXPECT_EQ(FreshChanged.count(), 0) << "a fresh storage is already frozen";
}
