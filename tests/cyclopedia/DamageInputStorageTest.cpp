/*
 * Feeds timed hits into a TDamageInputStorage and checks its session sums, its recent window, the
 * per-second buffer, the graph and the settings. A hit changes the session values at once, while
 * the recent values, the signals and the graph wait for update(), which works only when enough
 * time has passed since the last step. Times are passed in as milliseconds, so a test decides
 * itself when a step is due and never waits. Most expectations therefore hang on the exact
 * distance between two time stamps.
 */
#include "cyclopedia/analysers/TDamageInputStorage.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using zarno::cyclopedia::TDamageInputStorage;

namespace {

using TSource = TDamageInputStorage::TDamageSource;

// A whole number of seconds in milliseconds, so that offsets from 0 to 999 fall into the same
// second and an offset of 2500 lies two seconds further on.
constexpr qint64 DamageStart = 1765000000000;
constexpr int Fire = 1;
constexpr int Ice = 4;
constexpr int Physical = 0;

// Cuts sources down to name and total and keeps their order, so that a test can compare ranking
// without spelling out the amounts per type.
std::vector<std::pair<QString, quint64>> namesAndTotals(const std::vector<TSource>& Sources)
{
    std::vector<std::pair<QString, quint64>> Result;
    for (const TSource& Source : Sources) {
        Result.emplace_back(Source.name, Source.total);
    }
    return Result;
}

} // namespace

TEST(DamageInputStorageTest, HitsOfOneSecondMakeTheTotalTheWorstSecondAndTheSums)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    QSignalSpy Data(&Storage, &TDamageInputStorage::damageTakenDataChanged);
    for (const quint32 Amount : { 10u, 20u, 30u }) {
        Storage.addDamage(Amount, Fire, QStringLiteral("Ember Imp"), DamageStart + 100);
    }
    // Adding damage sends no data signal by itself. The totals below are already right, because
    // they are summed as the hits arrive.
    EXPECT_EQ(Data.count(), 0);
    EXPECT_EQ(Storage.total(), 60u);
    // The maximum belongs to a whole second and not to one hit: 10 + 20 + 30 = 60, which is also
    // what the newest bucket holds.
    EXPECT_EQ(Storage.maximum(), 60u);
    EXPECT_EQ(Storage.perSecondBuckets().back(), 60u);
    EXPECT_EQ(Storage.sessionTypeSums(), (TDamageInputStorage::TTypeSums { { Fire, 60 } }));
    ASSERT_EQ(Storage.sessionSources().size(), 1u);
    EXPECT_EQ(Storage.sessionSources()[0], (TSource { QStringLiteral("Ember Imp"), 60, { { Fire, 60 } } }));
    // The recent figures wait for the data step.
    EXPECT_EQ(Storage.recentTotal(), 0u);

    // This update carries the three hits over into the recent values and sends the one signal. It
    // also becomes the start from which the next step is timed.
    Storage.update(DamageStart + 402);
    EXPECT_EQ(Data.count(), 1);
    EXPECT_EQ(Storage.recentTotal(), 60u);
    EXPECT_EQ(Storage.recentTypeSums(), (TDamageInputStorage::TTypeSums { { Fire, 60 } }));
    EXPECT_EQ(Storage.recentSources(), Storage.sessionSources());
    EXPECT_EQ(Storage.sessionTopSources(), Storage.sessionSources());
    // 401 ms after the step nothing is due; 402 ms after it is.
    Storage.update(DamageStart + 803);
    EXPECT_EQ(Data.count(), 1);
    Storage.update(DamageStart + 804);
    EXPECT_EQ(Data.count(), 2);
}

TEST(DamageInputStorageTest, TheFiveGreatestSourcesAreKeptGreatestFirstAndFewerInNameOrder)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    const std::vector<std::pair<const char*, quint32>> Hits { { "Moth", 50 }, { "Bat", 10 }, { "Wasp", 30 },
        { "Crab", 30 }, { "Eel", 70 }, { "Newt", 20 } };
    // Stops before Newt, the sixth entry, which is added later to push the list past five.
    for (size_t Hit = 0; Hit < 5; ++Hit) {
        Storage.addDamage(Hits[Hit].second, Physical, QString::fromLatin1(Hits[Hit].first), DamageStart + 10);
    }
    Storage.update(DamageStart + 500);
    const std::vector<std::pair<QString, quint64>> ByName { { "Bat", 10 }, { "Crab", 30 }, { "Eel", 70 },
        { "Moth", 50 }, { "Wasp", 30 } };
    EXPECT_EQ(namesAndTotals(Storage.sessionTopSources()), ByName);
    // Recent sources come in the order they first appeared.
    const std::vector<std::pair<QString, quint64>> Appearance { { "Moth", 50 }, { "Bat", 10 }, { "Wasp", 30 },
        { "Crab", 30 }, { "Eel", 70 } };
    EXPECT_EQ(namesAndTotals(Storage.recentSources()), Appearance);

    // Newt's 20 beats Bat's 10, so Bat drops out. Crab and Wasp tie at 30 and are placed by name.
    Storage.addDamage(Hits[5].second, Ice, QString::fromLatin1(Hits[5].first), DamageStart + 600);
    Storage.update(DamageStart + 1000);
    // Of six the weakest goes; at equal damage the name first in order wins.
    const std::vector<std::pair<QString, quint64>> Greatest { { "Eel", 70 }, { "Moth", 50 }, { "Crab", 30 },
        { "Wasp", 30 }, { "Newt", 20 } };
    EXPECT_EQ(namesAndTotals(Storage.sessionTopSources()), Greatest);
    // Both lists are sorted before the comparison, so this checks which sources are kept and
    // leaves their order open.
    auto Recent = namesAndTotals(Storage.recentSources());
    std::sort(Recent.begin(), Recent.end());
    auto Expected = Greatest;
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Recent, Expected);
    // Physical is 50 + 10 + 30 + 30 + 70 = 190. Bat's 10 is still in it, so the type sums cover
    // sources that the list of five has dropped.
    EXPECT_EQ(Storage.recentTypeSums(), (TDamageInputStorage::TTypeSums { { Physical, 190 }, { Ice, 20 } }));
}

TEST(DamageInputStorageTest, HitsOlderThanFiveMinutesLeaveOnlyTheRecentValues)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    Storage.addDamage(100, Ice, QStringLiteral("Frost Elk"), DamageStart);
    Storage.addDamage(7, Fire, QStringLiteral("Ember Imp"), DamageStart + 60000);
    Storage.addDamage(5, Ice, QStringLiteral("Frost Elk"), DamageStart + 60000);
    Storage.update(DamageStart + 300000);
    // The first hit is exactly 300000 ms old here and still counts: 100 + 7 + 5 = 112. A hit
    // leaves once it is older than that.
    EXPECT_EQ(Storage.recentTotal(), 112u);

    Storage.update(DamageStart + 300500);
    // Now the first hit is 300500 ms old and its 100 is gone, which leaves 7 + 5 = 12.
    EXPECT_EQ(Storage.recentTotal(), 12u);
    EXPECT_EQ(Storage.events().size(), 2u);
    // Fire is now the type that appeared first.
    EXPECT_EQ(Storage.recentTypeSums(), (TDamageInputStorage::TTypeSums { { Fire, 7 }, { Ice, 5 } }));
    EXPECT_EQ(namesAndTotals(Storage.recentSources()),
        (std::vector<std::pair<QString, quint64>> { { "Ember Imp", 7 }, { "Frost Elk", 5 } }));
    // The session still counts it.
    EXPECT_EQ(Storage.total(), 112u);
    // Ice is 100 + 5 = 105. Fire stands first although Ice hit first, unlike the recent sums,
    // which follow the order of appearance.
    EXPECT_EQ(Storage.sessionTypeSums(), (TDamageInputStorage::TTypeSums { { Fire, 7 }, { Ice, 105 } }));

    // A hit reported with an earlier time than the one before it still leaves on time.
    Storage.addDamage(9, Physical, QStringLiteral("Pebble Gnarl"), DamageStart + 50000);
    Storage.addDamage(1, Physical, QStringLiteral("Pebble Gnarl"), DamageStart + 360000);
    Storage.update(DamageStart + 360200);
    EXPECT_EQ(Storage.recentTotal(), 1u);
    EXPECT_EQ(Storage.recentTypeSums(), (TDamageInputStorage::TTypeSums { { Physical, 1 } }));
}

// Two hits of 4294967295 in one second make 8589934590, more than 32 bits hold. The sums must
// carry it in full, while the bucket and the maximum stop at the largest 32-bit value and do not
// wrap round to a small one.
TEST(DamageInputStorageTest, SumsDoNotWrapAndSecondsHoldAtTheirMaximum)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    constexpr quint32 Huge = std::numeric_limits<quint32>::max();
    Storage.addDamage(Huge, Fire, QStringLiteral("Cinderback Hulk"), DamageStart + 1);
    Storage.addDamage(Huge, Fire, QStringLiteral("Cinderback Hulk"), DamageStart + 2);
    Storage.update(DamageStart + 500);
    EXPECT_EQ(Storage.total(), 2ull * Huge);
    EXPECT_EQ(Storage.recentTotal(), 2ull * Huge);
    EXPECT_EQ(Storage.sessionTypeSums()[0].second, 2ull * Huge);
    EXPECT_EQ(Storage.sessionTopSources()[0].total, 2ull * Huge);
    EXPECT_EQ(Storage.recentSources()[0].typeAmounts.at(Fire), 2ull * Huge);
    EXPECT_EQ(Storage.maximum(), Huge);
    EXPECT_EQ(Storage.perSecondBuckets().back(), Huge);
}

TEST(DamageInputStorageTest, TheBufferMovesWithTheSecondsAndEmptiesAfterALongPause)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    // A hit with an empty source name counts like any other.
    Storage.addDamage(40, Fire, QString(), DamageStart + 10);
    Storage.update(DamageStart + 2500);
    // Buckets has to refer to the storage's own buffer, because the check after the pause reads it
    // again without a new call.
    const auto& Buckets = Storage.perSecondBuckets();
    // From offset 10 to 2500 two seconds have begun, so the 40 moved two places away from the
    // newest bucket.
    EXPECT_EQ(Buckets[Buckets.size() - 3], 40u);
    EXPECT_EQ(Buckets.back(), 0u);
    // The pause of 4600 seconds is longer than the buffer reaches back, so the 40 is pushed out
    // and nothing but zeros remains.
    Storage.update(DamageStart + 2500 + 4600000);
    EXPECT_TRUE(std::all_of(Buckets.begin(), Buckets.end(), [](quint32 Bucket) { return Bucket == 0; }));
    // The worst second is remembered until a reset.
    EXPECT_EQ(Storage.maximum(), 40u);
}

TEST(DamageInputStorageTest, SwitchingTheRangeMakesTheGraphAnewInTheOtherRange)
{
    TDamageInputStorage Storage;
    Storage.update(DamageStart);
    // 15 seconds of 150 damage each.
    for (int Second = 1; Second <= 15; ++Second) {
        Storage.addDamage(150, Fire, QStringLiteral("Ember Imp"), DamageStart + Second * 1000);
        Storage.update(DamageStart + Second * 1000 + 999);
    }
    Storage.update(DamageStart + 40000);
    // The spy and the connections come after the hits, so they record nothing but what the switch
    // and later updates send.
    QSignalSpy Graph(&Storage, &TDamageInputStorage::damageTakenGraphChanged);
    std::vector<std::string> Order;
    QObject::connect(&Storage, &TDamageInputStorage::configurationChangedFromUserInput,
        [&Order] { Order.push_back("configuration"); });
    QObject::connect(&Storage, &TDamageInputStorage::damageTakenDataChanged, [&Order] { Order.push_back("data"); });
    QObject::connect(&Storage, &TDamageInputStorage::damageTakenGraphChanged, [&Order] { Order.push_back("graph"); });

    // The switch empties the graph and sets its time back to 0, which makes the next update draw
    // it whatever the waiting time. The listeners hear of the setting first, then the data, then
    // the graph.
    Storage.setShowSessionValues(true);
    EXPECT_EQ(Order, (std::vector<std::string> { "configuration", "data", "graph" }));
    EXPECT_EQ(Storage.lastGraphUpdate(), 0);
    // begin() and end() come from separate calls, so graphValues() has to hand out the same
    // container both times.
    EXPECT_TRUE(std::all_of(Storage.graphValues().begin(), Storage.graphValues().end(),
        [](quint32 Value) { return Value == 0; }));
    Storage.setShowSessionValues(true);
    EXPECT_EQ(Order.size(), 3u);

    // The next update makes the session graph: the last point averages 900 seconds, 2250 damage in all.
    Storage.update(DamageStart + 40100);
    EXPECT_EQ(Graph.count(), 2);
    EXPECT_EQ(Storage.lastGraphUpdate(), DamageStart + 40100);
    // 2250 / 900 = 2.5 damage per second, so the bounds 0 and 10 leave room for rounding.
    EXPECT_GT(Storage.graphValues().back(), 0u);
    EXPECT_LT(Storage.graphValues().back(), 10u);
    // The session graph waits 30 seconds.
    Storage.update(DamageStart + 60000);
    EXPECT_EQ(Graph.count(), 2);
    // 30001 ms after the graph of 40100 a new one is due; at 60000 just 19900 ms had passed.
    Storage.update(DamageStart + 70101);
    EXPECT_EQ(Graph.count(), 3);

    // Back in the recent range the 15-second windows of a minute ago hold it all; the newest point is 0.
    Storage.setShowSessionValues(false);
    Storage.update(DamageStart + 70200);
    EXPECT_EQ(Storage.graphValues().back(), 0u);
    // A window holding all 15 hits averages 2250 / 15 = 150, well over the 100 asked for.
    EXPECT_GT(*std::max_element(Storage.graphValues().begin(), Storage.graphValues().end()), 100u);
}

TEST(DamageInputStorageTest, TheSwitchesAreReadAsBoolsWithTheirDefaultsAndAResetKeepsThem)
{
    TDamageInputStorage Storage;
    EXPECT_EQ(Storage.getConfigurationName(), QStringLiteral("damageinputanalyser"));
    // The number 1 is not a JSON bool, so showSessionValues takes its default false. The two
    // absent keys fall back to true.
    Storage.fromJson(QJsonObject { { "showSessionValues", 1 }, { "showDamageTypes", false } });
    EXPECT_FALSE(Storage.showSessionValues());
    EXPECT_TRUE(Storage.showDamageGraph());
    EXPECT_FALSE(Storage.showDamageTypes());
    EXPECT_TRUE(Storage.showDamageSources());
    // An empty object does not leave the switches as they were: showDamageTypes goes from false
    // back to true.
    Storage.fromJson(QJsonObject {});
    const QJsonObject Defaults { { "showSessionValues", false }, { "showDamageGraph", true },
        { "showDamageTypes", true }, { "showDamageSources", true } };
    EXPECT_EQ(Storage.toJson(), Defaults);
    EXPECT_EQ(Storage.toJson().keys(), Defaults.keys());

    QSignalSpy Changed(&Storage, &TDamageInputStorage::configurationChangedFromUserInput);
    // The switch is already on, so this call is silent and the next one gives the single signal.
    Storage.setShowDamageSources(true);
    Storage.setShowDamageSources(false);
    EXPECT_EQ(Changed.count(), 1);

    Storage.update(DamageStart);
    Storage.addDamage(12, Fire, QStringLiteral("Ember Imp"), DamageStart);
    Storage.update(DamageStart + 500);
    QSignalSpy Graph(&Storage, &TDamageInputStorage::damageTakenGraphChanged);
    Storage.reset();
    EXPECT_EQ(Graph.count(), 1);
    EXPECT_EQ(Storage.total(), 0u);
    EXPECT_EQ(Storage.maximum(), 0u);
    EXPECT_TRUE(Storage.events().empty());
    EXPECT_TRUE(Storage.sessionSources().empty());
    EXPECT_TRUE(Storage.recentSources().empty());
    EXPECT_FALSE(Storage.showDamageSources());
    // The reset leaves the time of the last data step alone, so the next step is timed from there:
    // the update at 1000 comes 500 ms later and is due.
    EXPECT_EQ(Storage.lastDataUpdate(), DamageStart + 500);
    // Hits after a reset start new sums.
    Storage.addDamage(3, Ice, QStringLiteral("Frost Elk"), DamageStart + 600);
    Storage.update(DamageStart + 1000);
    EXPECT_EQ(Storage.recentTotal(), 3u);
    EXPECT_EQ(namesAndTotals(Storage.recentSources()), (std::vector<std::pair<QString, quint64>> { { "Frost Elk", 3 } }));
}
