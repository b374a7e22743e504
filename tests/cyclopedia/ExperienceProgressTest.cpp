/*
 * Checks the experience rates of TExperienceChangeTracker and the TProgressStorage that keeps one
 * tracker for base and one for actual experience. A gain joins the total at once but enters the
 * rate when its second is complete, and then fades linearly over 900 seconds. The storage forwards
 * gains and time stamps to its trackers, derives the graph from them and signals the changes. Time
 * comes in through the calls in milliseconds, so the order of advancing and adding decides in
 * which second a gain counts.
 */
#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "cyclopedia/analysers/TProgressStorage.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <cmath>

using zarno::cyclopedia::TExperienceChangeTracker;
using zarno::cyclopedia::TProgressStorage;

namespace {

// Weight of the newest complete second: 2 × 900 / (900 × 901).
constexpr double NewestSecondWeight = 1.0 / 450.5;

} // namespace

// The weights run from 900 down to 1, each times 2 / (900 × 901), and add up to 1, so the rate is
// a weighted mean per second. The gain belongs to the second from 1000 to 1999 and counts from
// 2000 on. At 901000 its weight is down to 1, and at 902000 it has left the window. The total
// never fades.
TEST(ExperienceChangeTrackerTest, GainsCountOnlyOnceTheirSecondIsCompleteAndFadeOverNineHundredSeconds)
{
    TExperienceChangeTracker Tracker;
    Tracker.advance(1000);
    Tracker.addExperience(900);
    EXPECT_EQ(Tracker.total(), 900);
    EXPECT_DOUBLE_EQ(Tracker.getExperiencePerMinute(), 0.0);

    Tracker.advance(1999);
    EXPECT_DOUBLE_EQ(Tracker.getExperiencePerMinute(), 0.0);
    Tracker.advance(2000);
    EXPECT_NEAR(Tracker.getExperiencePerMinute(), 60.0 * 900 * NewestSecondWeight, 1e-9);
    EXPECT_NEAR(Tracker.getExperiencePerHour(), 3600.0 * 900 * NewestSecondWeight, 1e-9);

    // One second later its weight is one step lower: 2 × 899 / (900 × 901).
    Tracker.advance(3000);
    EXPECT_NEAR(Tracker.getExperiencePerMinute(), 60.0 * 900 * 2 * 899 / (900.0 * 901.0), 1e-9);
    Tracker.advance(901000);
    EXPECT_NEAR(Tracker.getExperiencePerMinute(), 60.0 * 900 * 2 / (900.0 * 901.0), 1e-9);
    Tracker.advance(902000);
    EXPECT_DOUBLE_EQ(Tracker.getExperiencePerMinute(), 0.0);
    EXPECT_EQ(Tracker.total(), 900);
}

TEST(ExperienceChangeTrackerTest, AResetForgetsTheGainsButAnEarlierTimeStampMovesNothing)
{
    TExperienceChangeTracker Tracker;
    Tracker.advance(5000);
    Tracker.addExperience(450);
    EXPECT_TRUE(Tracker.advance(6000));
    EXPECT_FALSE(Tracker.advance(6000));
    // The result says that the time stamp differs from the last one, not that time moved on. Going
    // back must keep the gain in the window, which the next check shows.
    EXPECT_TRUE(Tracker.advance(4000));
    EXPECT_GT(Tracker.getExperiencePerHour(), 0.0);
    Tracker.resetTracker();
    EXPECT_EQ(Tracker.total(), 0);
    EXPECT_DOUBLE_EQ(Tracker.getExperiencePerHour(), 0.0);
}

// Each result is the bound for the next step, so the order matters. The target is 1.2 times the
// largest value: 10000 gives 12000. For 9000 it would be 10800, too close to shrink to, while 8000
// gives 9600 and is taken. The bound never falls below 1, as 0 and 0.5 show.
TEST(ProgressStorageTest, TheGraphBoundGrowsAtOnceAndShrinksOnlyWhenTheCurveFellWellBelowIt)
{
    struct TStep
    {
        double Largest;
        double Expected;
    };
    const std::vector<TStep> Steps = { { 10000.0, 12000.0 }, { 9000.0, 12000.0 }, { 8000.0, 9600.0 },
        { 0.0, 1.0 }, { 0.5, 1.0 } };
    double MaxY = 1.0;
    for (const TStep& Step : Steps) {
        MaxY = TProgressStorage::graphMaxY(MaxY, Step.Largest);
        EXPECT_DOUBLE_EQ(MaxY, Step.Expected) << Step.Largest;
    }
}

// The point at -1 shows the rate at the latest second, and those before it lie one minute further
// back each. At 62000 that means a weight of 840 for -1, the full 900 for -2 and no gain yet for
// -3. The graph follows the second amount, 900, and not the 100.
TEST(ProgressStorageTest, TheGraphShowsTheRateOfEveryMinuteAndKeepsItsXValues)
{
    TProgressStorage Storage;
    Storage.update(0);
    Storage.onExperienceGained(100, 900, 1000);
    Storage.update(2000);
    // Two minutes before the latest second the gain was not in the window yet.
    QVariantList Points;
    for (int Minute = -3; Minute < 0; ++Minute) {
        Points.append(QVariant::fromValue(QVector2D(static_cast<float>(Minute), 0.0F)));
    }
    Storage.update(2000 + 60000);
    double MaxY = 1.0;
    Storage.computeExperienceGraph(Points, MaxY);
    ASSERT_EQ(Points.size(), 3);
    EXPECT_FLOAT_EQ(Points[0].value<QVector2D>().x(), -3.0F);
    EXPECT_FLOAT_EQ(Points[2].value<QVector2D>().x(), -1.0F);
    EXPECT_FLOAT_EQ(Points[0].value<QVector2D>().y(), 0.0F);
    const double Latest = 3600.0 * 900 * 2 * (900 - 60) / (900.0 * 901.0);
    // The points store single-precision floats, which near 7192 lie about 0.0005 apart, so the
    // tolerance is wider than for the trackers.
    EXPECT_NEAR(Points[2].value<QVector2D>().y(), Latest, 0.01);
    EXPECT_NEAR(Points[1].value<QVector2D>().y(), 3600.0 * 900 * NewestSecondWeight, 0.01);
    // The bound follows the highest point and not the latest one: 1.2 × 7192.01 is rounded up to
    // 8631.
    EXPECT_DOUBLE_EQ(MaxY, std::ceil(1.2 * 3600.0 * 900 * NewestSecondWeight));

    // The caller's list decides how many points there are, so an empty one stays empty.
    QVariantList Empty;
    Storage.computeExperienceGraph(Empty, MaxY);
    EXPECT_TRUE(Empty.isEmpty());
}

TEST(ProgressStorageTest, AResetEmptiesBothTrackersAndAnnouncesTheChangeBeforeTheReset)
{
    TProgressStorage Storage;
    // The gain comes before the connections, so its own signals stay out of the list.
    Storage.onExperienceGained(40, 50, 1000);
    std::vector<std::string> Signals;
    QObject::connect(&Storage, &TProgressStorage::experienceDataChanged, [&Signals] { Signals.push_back("changed"); });
    QObject::connect(&Storage, &TProgressStorage::experienceDataReset, [&Signals] { Signals.push_back("reset"); });
    Storage.reset();
    EXPECT_EQ(Signals, (std::vector<std::string> { "changed", "reset" }));
    EXPECT_EQ(Storage.actualExperienceTracker()->total(), 0);
    EXPECT_EQ(Storage.baseExperienceTracker()->total(), 0);
}

TEST(ProgressStorageTest, SettersMarkUserChangesOnlyWhenTheValueChanged)
{
    TProgressStorage Storage;
    QSignalSpy Changed(&Storage, &TProgressStorage::configurationChangedFromUserInput);
    // The gauge is visible by default, so this call is silent, as is the second setShowBaseXp. The
    // other three setters change a value and give the 3 signals.
    Storage.setDesiredExperienceGaugeVisible(true);
    Storage.setDesiredXpGraphVisible(false);
    Storage.setShowBaseXp(true);
    Storage.setShowBaseXp(true);
    Storage.setExperienceGaugeTargetValue(2.5);
    EXPECT_EQ(Changed.count(), 3);
}

TEST(ProgressStorageTest, StoredSettingsReadBackWithDefaultsAndKeepUnknownKeys)
{
    TProgressStorage Storage;
    // A character that has never saved its settings aims at the default target too.
    EXPECT_DOUBLE_EQ(Storage.getExperienceGaugeTargetValue(), 100.0);
    // A target of 0.0 is raised to the minimum 0.1, a string in place of a bool gives the default
    // false, and the missing gauge key gives true.
    Storage.fromJson(QJsonObject { { "desiredXPGraphVisible", false }, { "experienceGaugeTargetValue", 0.0 },
        { "showBaseXp", "yes" }, { "fromANewerClient", 7 } });
    EXPECT_TRUE(Storage.isDesiredExperienceGaugeVisible());
    EXPECT_FALSE(Storage.isDesiredXpGraphVisible());
    EXPECT_DOUBLE_EQ(Storage.getExperienceGaugeTargetValue(), 0.1);
    EXPECT_FALSE(Storage.isShowBaseXp());
    const QJsonObject Saved = Storage.toJson();
    EXPECT_EQ(Saved.value("fromANewerClient").toInt(), 7);
    // The fallback true differs from the expected value, so a key missing from the saved object
    // would fail here.
    EXPECT_EQ(Saved.value("desiredXPGraphVisible").toBool(true), false);
    // With no target in the object the value returns to 100 and does not stay at 0.1.
    Storage.fromJson({});
    EXPECT_DOUBLE_EQ(Storage.getExperienceGaugeTargetValue(), 100.0);
}

// The repeated 7000 is silent, so one signal comes before the gains, and two gains with two
// signals each make 1 + 4 = 5. Both gains fall into the second that starts at 7000, and their sum
// of 900 enters the rate at 8000.
TEST(ProgressStorageTest, FramesSignalOncePerNewTimeStampAndGainsOfOneSecondAddUp)
{
    TProgressStorage Storage;
    QSignalSpy Changed(&Storage, &TProgressStorage::experienceDataChanged);
    Storage.update(7000);
    Storage.update(7000);
    EXPECT_EQ(Changed.count(), 1);
    Storage.onExperienceGained(300, 450, 7200);
    Storage.onExperienceGained(600, 450, 7900);
    EXPECT_EQ(Changed.count(), 5) << "each gain: its frame step, then the gain";
    EXPECT_EQ(Storage.baseExperienceTracker()->total(), 900);
    EXPECT_EQ(Storage.actualExperienceTracker()->total(), 900);
    EXPECT_DOUBLE_EQ(Storage.actualExperienceTracker()->getExperiencePerMinute(), 0.0) << "the second is running";
    Storage.update(8000);
    EXPECT_NEAR(Storage.actualExperienceTracker()->getExperiencePerMinute(), 60.0 * 900 * NewestSecondWeight, 1e-9);
    // 15 minutes and a second after the gain both rates are 0 again.
    Storage.update(8000 + 899 * 1000);
    EXPECT_GT(Storage.baseExperienceTracker()->getExperiencePerHour(), 0.0);
    Storage.update(8000 + 900 * 1000);
    EXPECT_DOUBLE_EQ(Storage.actualExperienceTracker()->getExperiencePerHour(), 0.0);
    EXPECT_DOUBLE_EQ(Storage.baseExperienceTracker()->getExperiencePerMinute(), 0.0);
}
