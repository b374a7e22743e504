/*
 * Feeds damage and healing amounts with their times into the storage and checks rates, sums,
 * maxima, graphs, signals and saved settings. The first amount starts the session; before it,
 * update() does nothing. Recent rates weigh the seconds 30, 28, ... 2 out of 240, the recent sums
 * cover an hour, and the session sums run until reset(). update() refreshes the figures and the
 * graphs at separate intervals, so the exact times in the tests decide which signals come. The
 * all-time maxima outlast reset(), are saved with the settings and have a reset of their own.
 */
#include "cyclopedia/analysers/TImpactStorage.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <string>
#include <vector>

using zarno::cyclopedia::TImpactStorage;

namespace {

// Used both as the type of a hit and as the index into the sums by type.
constexpr int FireDamage = 1;
// A type without a place in the sums by type.
constexpr int AgonyDamage = 11;

// The storage's signals by name, screenshot requests with their event code.
class TImpactSignals
{
public:
    explicit TImpactSignals(TImpactStorage& Storage)
    {
        auto record = [this](const char* pName) { return [this, pName] { names.emplace_back(pName); }; };
        QObject::connect(&Storage, &TImpactStorage::sessionLengthChanged, record("session length"));
        QObject::connect(&Storage, &TImpactStorage::damageDataChanged, record("damage"));
        QObject::connect(&Storage, &TImpactStorage::healingDataChanged, record("healing"));
        QObject::connect(&Storage, &TImpactStorage::allTimeMaxChanged, record("all-time maximum"));
        QObject::connect(&Storage, &TImpactStorage::graphValuesChanged, record("graphs"));
        QObject::connect(&Storage, &TImpactStorage::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                // A different kind of action would be listed as "screenshot -1" and so fail the
                // comparison instead of going unnoticed.
                const auto pShot = std::dynamic_pointer_cast<zarno::input::TGameActionTakeAutomaticScreenshot>(pAction);
                names.emplace_back("screenshot " + std::to_string(pShot ? pShot->reason() : -1));
            });
    }
    // Hands over the names so far and leaves the list empty, so that each check sees only the
    // signals since the one before.
    std::vector<std::string> take()
    {
        std::vector<std::string> Taken;
        Taken.swap(names);
        return Taken;
    }

    std::vector<std::string> names;
};

} // namespace

TEST(ImpactStorageTest, AFirstHitStartsTheSessionAndSetsANewMaximum)
{
    TImpactStorage Storage;
    TImpactSignals Signals(Storage);
    Storage.addDamageDealt(250, FireDamage, 10000);
    EXPECT_EQ(
        Signals.take(), (std::vector<std::string> { "session length", "damage", "all-time maximum", "screenshot 50" }));
    EXPECT_TRUE(Storage.hasData());
    EXPECT_EQ(Storage.sessionStart(), 10000);
    // No time has passed since the hit, but the length counts as at least 1000 ms, which keeps the
    // rate finite: 250 in one second.
    EXPECT_EQ(Storage.getSessionLength(), 1000);
    EXPECT_DOUBLE_EQ(Storage.getSessionDps(), 250.0);
    EXPECT_DOUBLE_EQ(Storage.getRecentDps(), 250.0 * 30 / 240);
    EXPECT_EQ(Storage.getRecentDamage(), 250u);
    EXPECT_EQ(Storage.getSessionDamage(), 250u);
    EXPECT_EQ(Storage.getRecentDamageByType()[FireDamage], 250u);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 250u);

    // A hit equal to the maximum asks nothing.
    Storage.addDamageDealt(250, FireDamage, 10500);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length", "damage" }));
    // Half a second later is still the same second, so both hits share the full weight: 500 * 30 /
    // 240 = 62.5.
    EXPECT_DOUBLE_EQ(Storage.getRecentDps(), 500.0 * 30 / 240);

    Storage.addHealingDone(80, 11000);
    EXPECT_EQ(Signals.take(),
        (std::vector<std::string> { "session length", "healing", "all-time maximum", "screenshot 51" }));
    EXPECT_EQ(Storage.getSessionHealing(), 80u);
    EXPECT_EQ(Storage.getSessionLength(), 1000) << "at least 1000 ms";
    EXPECT_EQ(Storage.getCappedSessionLength(), 1000);
}

TEST(ImpactStorageTest, HitsNinetyMinutesApartLeaveOnlyTheSecondInTheHour)
{
    TImpactStorage Storage;
    Storage.addDamageDealt(100, FireDamage, 10000);
    Storage.addDamageDealt(300, 4, 10000 + 90 * 60 * 1000);
    EXPECT_EQ(Storage.getRecentDamage(), 300u);
    EXPECT_EQ(Storage.getSessionDamage(), 400u);
    EXPECT_EQ(Storage.getRecentDamageByType()[FireDamage], 0u);
    EXPECT_EQ(Storage.getSessionDamageByType()[FireDamage], 100u);
    EXPECT_EQ(Storage.getSessionLength(), 90 * 60 * 1000);
    // The capped length stops at 15 seconds, the span of the weighted window, while the full
    // length goes on to 90 minutes.
    EXPECT_EQ(Storage.getCappedSessionLength(), 15000);
    // The session rate divides by the full length of 5400 seconds, not by the capped one.
    EXPECT_DOUBLE_EQ(Storage.getSessionDps(), 400.0 / 5400.0);
    EXPECT_DOUBLE_EQ(Storage.getSessionMaxDps(), 100.0) << "the first second's rate stays the maximum";

    // Half an hour later the hour still holds it; 61 minutes later it has left.
    Storage.onTriggerUpdateImpactData(10000 + 120 * 60 * 1000);
    EXPECT_EQ(Storage.getRecentDamage(), 300u);
    // The second hit came at 90 minutes, so it is 61 minutes old here and out of the hour. The
    // highest recent rate, 300 * 30 / 240 = 37.5, stays.
    Storage.onTriggerUpdateImpactData(10000 + 151 * 60 * 1000);
    EXPECT_EQ(Storage.getRecentDamage(), 0u);
    EXPECT_DOUBLE_EQ(Storage.getRecentMaxDps(), 300.0 * 30 / 240);
}

TEST(ImpactStorageTest, AgonyAndUnknownTypesCountInTheTotalsOnly)
{
    TImpactStorage Storage;
    Storage.addDamageDealt(40, AgonyDamage, 5000);
    // -1 and 250 lie outside the sums by type and must not be used as an index. They still count
    // in the totals: 40 + 2 + 3 = 45.
    Storage.addDamageDealt(2, -1, 5000);
    Storage.addDamageDealt(3, 250, 5000);
    EXPECT_EQ(Storage.getSessionDamage(), 45u);
    EXPECT_EQ(Storage.getRecentDamage(), 45u);
    for (const quint64 Sum : Storage.getSessionDamageByType()) {
        EXPECT_EQ(Sum, 0u);
    }
}

TEST(ImpactStorageTest, UpdateRefreshesFiguresAndGraphsOnlyAfterTheFirstAmountAndAtTheirIntervals)
{
    TImpactStorage Storage;
    TImpactSignals Signals(Storage);
    Storage.update(1000);
    EXPECT_TRUE(Signals.take().empty()) << "nothing before the first amount";

    Storage.addDamageDealt(240, FireDamage, 20000);
    Signals.take();
    Storage.update(20100);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length", "graphs" }))
        << "the graphs follow at once; the figures are fresh";
    EXPECT_EQ(Storage.lastGraphUpdate(), 20100);
    auto Graph = Storage.getDpsGraphValues();
    EXPECT_DOUBLE_EQ(Graph[59], 240.0 * 30 / 240);
    EXPECT_DOUBLE_EQ(Graph[58], 0.0) << "the window ending four seconds earlier";

    Storage.update(20400);
    EXPECT_TRUE(Signals.take().empty());
    // Only the figures are due again here; the graphs were last made at 20100 and wait for more
    // than 4000 ms.
    Storage.update(20502);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length" }));
    Storage.update(24101);
    // Figures and graphs are both due, and each announces the session length, so it comes twice.
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length", "session length", "graphs" }));
    Graph = Storage.getDpsGraphValues();
    EXPECT_DOUBLE_EQ(Graph[58], 240.0 * 30 / 240) << "four seconds back: the newest of the earlier window";
    EXPECT_DOUBLE_EQ(Graph[59], 240.0 * 22 / 240) << "four steps lighter in the current window";

    // Session values: the graphs are emptied at once and recomputed with the minute windows at the next update.
    QSignalSpy Configuration(&Storage, &TImpactStorage::configurationChangedFromUserInput);
    Storage.setShowSessionValues(true);
    // Setting the same value again changes nothing and announces nothing.
    Storage.setShowSessionValues(true);
    EXPECT_EQ(Configuration.count(), 1);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "damage", "graphs" }));
    EXPECT_DOUBLE_EQ(Storage.getDpsGraphValues()[58], 0.0);
    // Only 99 ms after the last graphs, yet they are made again, because the switch emptied them.
    Storage.update(24200);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length", "graphs" }));
    // The session window has 900 steps of one second, weighted 900 down to 1 with the sum 900 *
    // 901 / 2. The hit is four steps back and weighs 896, which gives about 0.53.
    EXPECT_NEAR(Storage.getDpsGraphValues()[59], 240.0 * 2 * 896 / (900.0 * 901.0), 1e-12);
    // With session values the graphs wait for more than 30000 ms: at exactly 30000 only the
    // figures are refreshed, one millisecond later the graphs follow.
    Storage.update(24200 + 30000);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length" }));
    Storage.update(24200 + 30001);
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "session length", "graphs" }));
}

TEST(ImpactStorageTest, AResetEmptiesTheSessionButKeepsTheMaximaUntilTheirOwnReset)
{
    TImpactStorage Storage;
    Storage.addDamageDealt(500, FireDamage, 3000);
    Storage.addHealingDone(70, 3000);
    Storage.update(3500);
    // Connected after the amounts, so the list starts with the reset.
    TImpactSignals Signals(Storage);
    Storage.reset();
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "damage", "healing", "session length", "graphs" }));
    EXPECT_FALSE(Storage.hasData());
    EXPECT_EQ(Storage.getSessionDamage(), 0u);
    EXPECT_EQ(Storage.getRecentHealing(), 0u);
    EXPECT_DOUBLE_EQ(Storage.getSessionMaxDps(), 0.0);
    EXPECT_DOUBLE_EQ(Storage.getDpsGraphValues()[59], 0.0);
    // Start and last advance go back to 0, so the next amount starts a new session.
    EXPECT_EQ(Storage.sessionStart(), 0);
    EXPECT_EQ(Storage.lastAdvance(), 0);
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 500u);
    Storage.resetAllTimeMaximum();
    // One signal covers both maxima, damage and healing.
    EXPECT_EQ(Signals.take(), (std::vector<std::string> { "all-time maximum" }));
    EXPECT_EQ(Storage.getAllTimeMaxDamage(), 0u);
    EXPECT_EQ(Storage.getAllTimeMaxHealing(), 0u);
}

TEST(ImpactStorageTest, SettingsAndMaximaReadWithTheirDefaultsAndRanges)
{
    struct TRow
    {
        const char* what;
        const char* json;
        bool showSession;
        bool dpsGauge;
        double dpsTarget;
        quint64 maxDamage;
    };
    // The target is held between 0.1 and 999999999.9. The maximum is treated differently:
    // 3000000000 does not fit into 32 bits and reads as 0 instead of the limit, and -40 reads as 0
    // too.
    const TRow Rows[] = {
        { "missing keys", "{}", false, true, 100.0, 0 },
        { "plain values",
            R"({"showSessionValues":true,"desiredDpsGaugeVisible":false,"dpsGaugeTargetValue":2500,)"
            R"("maxDamageImpact":1234})",
            true, false, 2500.0, 1234 },
        { "other JSON types",
            R"({"showSessionValues":"true","desiredDpsGaugeVisible":0,)"
            R"("dpsGaugeTargetValue":"2500","maxDamageImpact":"9"})",
            false, true, 100.0, 0 },
        { "out of range", R"({"dpsGaugeTargetValue":0,"maxDamageImpact":-40})", false, true, 0.1, 0 },
        { "too large", R"({"dpsGaugeTargetValue":1e12,"maxDamageImpact":3000000000})", false, true, 999999999.9, 0 },
    };
    for (const auto& Row : Rows) {
        // A new storage for each row, so that no value is left over from the row before.
        TImpactStorage Storage;
        Storage.fromJson(QJsonDocument::fromJson(Row.json).object());
        EXPECT_EQ(Storage.getShowSessionValues(), Row.showSession) << Row.what;
        EXPECT_EQ(Storage.isDesiredDpsGaugeVisible(), Row.dpsGauge) << Row.what;
        EXPECT_DOUBLE_EQ(Storage.getDpsGaugeTargetValue(), Row.dpsTarget) << Row.what;
        EXPECT_DOUBLE_EQ(Storage.getHpsGaugeTargetValue(), 100.0) << Row.what;
        EXPECT_EQ(Storage.getAllTimeMaxDamage(), Row.maxDamage) << Row.what;
    }

    TImpactStorage Storage;
    QSignalSpy Configuration(&Storage, &TImpactStorage::configurationChangedFromUserInput);
    Storage.setDesiredHpsGraphVisible(false);
    Storage.setDesiredHpsGraphVisible(false);
    Storage.setHpsGaugeTargetValue(75.5);
    Storage.addDamageDealt(3000000000ULL, FireDamage, 1000);
    // The repeated visibility is not counted, so the two announcements come from the first
    // visibility call and the target.
    EXPECT_EQ(Configuration.count(), 2) << "a new maximum waits for the next save";
    const QJsonObject Saved = Storage.toJson();
    // The fallbacks here, and the -1 for the healing maximum below, differ from the expected
    // values, so a missing key cannot pass for a saved one.
    EXPECT_EQ(Saved.value("desiredHpsGraphVisible").toBool(true), false);
    EXPECT_DOUBLE_EQ(Saved.value("hpsGaugeTargetValue").toDouble(), 75.5);
    // Saving at the limit keeps the value readable; written in full, it would be read back as 0.
    EXPECT_EQ(Saved.value("maxDamageImpact").toInt(), 2147483647) << "too large for 32 bits: saved at the limit";
    EXPECT_EQ(Saved.value("maxHealingImpact").toInt(-1), 0);
    EXPECT_EQ(Saved.size(), 10);
}
