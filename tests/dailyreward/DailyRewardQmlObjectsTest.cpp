/*
 * Checks the objects that show daily rewards to QML, mostly through property() by name, as QML
 * reads them, so a renamed or missing property fails as well. Each object is built directly from
 * plain values or a reward structure, without storage or handler. The cases centre on narrowing,
 * on arithmetic width, on the local time zone and on a missing reward.
 */
#include "dailyreward/TDailyRewardFixedItems.h"
#include "dailyreward/TDailyRewardPickItems.h"
#include "dailyreward/TQmlDailyReward.h"
#include "dailyreward/TQmlDailyRewardHistoryEntry.h"
#include "dailyreward/TQmlObjectToPick.h"
#include "dailyreward/TQmlRestingAreaBonus.h"

#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zarno::dailyreward;

TEST(DailyRewardQmlObjects, AnObjectToPickKeepsItsAmountInEightBits)
{
    TQmlObjectToPick Object(QStringLiteral("ember shard"), 1050, 100);
    QSignalSpy Changed(&Object, &TQmlObjectToPick::amountChanged);
    Object.setAmount(3);
    // Setting the same amount again must stay silent, so the spy counts one change.
    Object.setAmount(3);
    EXPECT_EQ(Changed.count(), 1);
    // Weights are held in hundredths: 1050 reads as 10.50, and 3 * 1050 = 3150 as 31.50.
    EXPECT_EQ(Object.property("singleWeight").toString(), QStringLiteral("10.50"));
    EXPECT_EQ(Object.property("totalWeight").toString(), QStringLiteral("31.50"));

    // 300 does not fit into eight bits; 300 - 256 = 44 remains.
    Object.setAmount(300);
    EXPECT_EQ(Object.amount(), 44U);
    EXPECT_EQ(Object.property("objectID").toUInt(), 100U);
    EXPECT_EQ(Object.property("name").toString(), QStringLiteral("ember shard"));
}

TEST(DailyRewardQmlObjects, WeightsAreUnsignedBeforeTheyAreDivided)
{
    // The largest weight times the largest amount still reads right.
    TQmlObjectToPick Heavy(QString(), 4294967295U, 1);
    // 4294967295 * 255 = 1095216660225 does not fit into 32 bits, so the product needs a 64-bit
    // type before it is split into whole and hundredths.
    Heavy.setAmount(255);
    EXPECT_EQ(Heavy.singleWeight(), QStringLiteral("42949672.95"));
    EXPECT_EQ(Heavy.totalWeight(), QStringLiteral("10952166602.25"));
}

TEST(DailyRewardQmlObjects, AHistoryRowShowsItsLocalTimeWithSeconds)
{
    // Must exist before the entries are built and read. Tokyo is nine hours ahead of UTC, so time
    // 0 reads as 09:00:00 whatever the zone of the machine.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    const TQmlDailyRewardHistoryEntry Epoch(
        TDailyRewardHistoryEntry { 0, DAILY_REWARD_HISTORY_SUPPORTTOOL, QStringLiteral("Restored"), 6 });
    EXPECT_EQ(Epoch.property("timestamp").toString(), QStringLiteral("1970-01-01, 09:00:00"));
    EXPECT_TRUE(Epoch.property("changedBySupport").toBool());
    EXPECT_EQ(Epoch.property("newRewardStreakLength").toUInt(), 6U);
    // Another kind of history event must not count as a change by support.
    const TQmlDailyRewardHistoryEntry Joker(
        TDailyRewardHistoryEntry { 10, DAILY_REWARD_HISTORY_GAINJOKER, QStringLiteral("Joker"), 1 });
    EXPECT_FALSE(Joker.property("changedBySupport").toBool());
}

TEST(DailyRewardQmlObjects, ARewardTileTellsItsKindAndTheXpBoost)
{
    TDailyRewardFixedItems Boost;
    Boost.xpBoost = 30;
    TDailyRewardFixedItems Plain;
    TDailyRewardPickItems Pick;
    // The last row passes a null reward: the tile must accept it and answer false to all three
    // questions.
    const struct
    {
        const char* pWhat;
        const TDailyRewardBasic* pReward;
        bool Pick;
        bool Fixed;
        bool Xp;
    } Cases[] = {
        { "fixed with boost", &Boost, false, true, true },
        { "fixed without", &Plain, false, true, false },
        { "pick items", &Pick, true, false, false },
        { "missing", nullptr, false, false, false },
    };
    for (const auto& Case : Cases) {
        const TQmlDailyReward Tile(Case.pReward);
        EXPECT_EQ(Tile.property("isPickItemsReward").toBool(), Case.Pick) << Case.pWhat;
        EXPECT_EQ(Tile.property("isFixedItemsReward").toBool(), Case.Fixed) << Case.pWhat;
        EXPECT_EQ(Tile.property("containsXPBoost").toBool(), Case.Xp) << Case.pWhat;
    }
    const TQmlRestingAreaBonus Bonus(true, false, 20, true);
    EXPECT_TRUE(Bonus.property("needsPremium").toBool());
    EXPECT_EQ(Bonus.property("neededRewardStreakLength").toUInt(), 20U);
}
