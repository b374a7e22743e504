/*
 * Feeds looted and used-up objects into one storage and checks its counts, prices, hourly values,
 * graph, signals and saved settings. An added object is counted in the slot of the running minute;
 * update() opens a new slot at each minute boundary and carries price changes into the metrics,
 * which an add recomputes as well. The hourly value weighs the pieces by age: 30 for the running
 * minute and two less for each minute back, divided by 240, which is the sum 30 + 28 + ... + 2
 * over 15 minutes. Tests that depend on minutes call update(0) first, so that the first boundary
 * lies at Minute.
 */
#include "AnalyserFixtures.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

using zarno::cyclopedia::TGainWasteEntry;
using zarno::cyclopedia::TGainWasteStorage;
using namespace analyserfixtures;

namespace {

// The times given to update() are in this unit, so Boundary * Minute is a minute boundary after an
// update(0).
constexpr qint64 Minute = TGainWasteStorage::MinuteMilliseconds;

// Each test gets a new fixture, so entries, prices and signals do not carry over. The price
// storage and the object information are shared with m_Storage, which lets a test change a price
// or a name behind it and watch the entries follow.
class GainWasteStorageTest : public ::testing::Test
{
protected:
    TGainWasteEntry entry(quint16 Type, const QString& Name = QString())
    {
        return TGainWasteEntry(m_pFactory->createObject(Type, zarno::worldmap::TWorldMapCoordinate(), {}), Name);
    }
    // Count is a quint8, so one call adds at most 255 pieces.
    TGainWasteEntry stack(quint16 Type, quint8 Count)
    {
        return TGainWasteEntry(m_pFactory->createCumulativeObject(Type, Count, {}), QString());
    }
    // The signals of the storage, by name, in the order they came.
    std::vector<std::string> recordSignals()
    {
        // Builds one slot per signal, which appends the signal's name to m_Signals. Only the
        // pointer is kept, which is enough for string literals. Signals sent before the connection
        // are not listed, so tests call this after their setup.
        auto record = [this](const char* pName) { return [this, pName] { m_Signals.emplace_back(pName); }; };
        QObject::connect(&m_Storage, &TGainWasteStorage::lootedItemsChanged, record("looted"));
        QObject::connect(&m_Storage, &TGainWasteStorage::lootedItemsMetricsChanged, record("looted metrics"));
        QObject::connect(&m_Storage, &TGainWasteStorage::wastedItemsChanged, record("wasted"));
        QObject::connect(&m_Storage, &TGainWasteStorage::wastedItemsMetricsChanged, record("wasted metrics"));
        return {};
    }

    // Members are initialised in the order of their declaration, and later initialisers use
    // earlier members. m_Storage must therefore stay below m_pPrices and m_pObjectInfos.
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearances = pricedAppearances();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(m_pAppearances);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pPrices
        = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(m_pAppearances, m_pPremium);
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfos
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    TGainWasteStorage m_Storage { m_pPrices, m_pObjectInfos };
    std::vector<std::string> m_Signals;
};

} // namespace

TEST_F(GainWasteStorageTest, PiecesOfOneTypeInOneMinuteMakeOneEntry)
{
    m_Storage.update(0);
    recordSignals();
    m_Storage.addLootedItem(stack(ShardObject, 3));
    m_Storage.addLootedItem(stack(ShardObject, 2));
    ASSERT_EQ(m_Storage.lootedEntries().size(), 1u);
    const TGainWasteEntry& Entry = m_Storage.lootedEntries().at(ShardObject);
    EXPECT_EQ(Entry.totalCount, 5);
    // The last slot is the running minute. No boundary lies between the two adds, so 3 and 2
    // pieces share it.
    EXPECT_EQ(Entry.minuteCounts.back(), 5);
    // A new entry starts with 16 slots, not with one.
    EXPECT_EQ(Entry.minuteCounts.size(), 16u);
    EXPECT_EQ(Entry.price, 20u);
    const auto Items = m_Storage.getLootedItems();
    ASSERT_EQ(Items.size(), 1u);
    EXPECT_EQ(Items[0].count, 5);
    EXPECT_EQ(m_Storage.lootedItemsMetrics.totalValue, 100u);
    // An add announces the metrics before the items, so two adds give the same pair twice.
    EXPECT_EQ(m_Signals, (std::vector<std::string> { "looted metrics", "looted", "looted metrics", "looted" }));
}

TEST_F(GainWasteStorageTest, TheRunningMinuteWeighsThirtyOfTwoHundredFortyInTheHourlyValue)
{
    m_Storage.update(0);
    for (int Piece = 0; Piece < 6; ++Piece) {
        m_Storage.addLootedItem(entry(BellObject));
    }
    EXPECT_EQ(m_Storage.lootedItemsMetrics.totalValue, 600u);
    // Six bells at 100 in one minute would make 36000 an hour; the weight 30 / 240 leaves 4500.
    EXPECT_DOUBLE_EQ(m_Storage.lootedItemsMetrics.valuePerHour, 6 * 60 * 100 * 30 / 240.0);
    EXPECT_DOUBLE_EQ(m_Storage.lootedItemsMetrics.valuePerHour, 4500.0);
    // A minute later the same pieces weigh one step less.
    m_Storage.update(Minute);
    EXPECT_DOUBLE_EQ(m_Storage.lootedItemsMetrics.valuePerHour, 4500.0) << "the boundary recomputes first";
    // The update at exactly Minute has already opened the new slot, so this one crosses no
    // boundary. The add then recomputes: the bells, one minute back, give 36000 * 28 / 240 = 4200
    // and the shard 1200 * 30 / 240 = 150, together 4350.
    m_Storage.update(Minute + 1);
    m_Storage.addLootedItem(stack(ShardObject, 1));
    EXPECT_DOUBLE_EQ(m_Storage.lootedItemsMetrics.valuePerHour, 6 * 60 * 100 * 28 / 240.0 + 60 * 20 * 30 / 240.0);
}

TEST_F(GainWasteStorageTest, ARepriceShowsAtTheNextUpdateNotAtOnce)
{
    m_pPremium->setPremiumTime(true, 0);
    m_Storage.update(0);
    m_Storage.addLootedItem(entry(BellObject));
    m_Storage.addWastedItem(entry(BellObject));
    // The two sides are priced separately: the same bell counts 150 when wasted and 100 when
    // looted.
    EXPECT_EQ(m_Storage.wastedEntries().at(BellObject).price, 150u);
    recordSignals();
    m_Storage.update(1000);
    EXPECT_TRUE(m_Signals.empty()) << "nothing to do inside the minute";

    ASSERT_TRUE(m_pPrices->setCustomSalePrice(BellObject, 400));
    // The entry shows the new price at once, but the total made from it stays at 100 until an
    // update recomputes it.
    EXPECT_EQ(m_Storage.lootedEntries().at(BellObject).price, 400u);
    EXPECT_EQ(m_Storage.lootedItemsMetrics.totalValue, 100u);
    EXPECT_TRUE(m_Signals.empty());
    m_Storage.update(2000);
    EXPECT_EQ(m_Storage.lootedItemsMetrics.totalValue, 400u);
    EXPECT_EQ(m_Storage.wastedItemsMetrics.totalValue, 150u) << "custom prices are for loot only";
    // A waiting reprice makes update() recompute both sides inside the minute, loot first. The
    // wasted side is announced although its total stays at 150.
    EXPECT_EQ(m_Signals, (std::vector<std::string> { "looted metrics", "looted", "wasted metrics", "wasted" }));
    EXPECT_EQ(m_Storage.nextMinute(), Minute) << "a reprice starts no minute";

    // Market prices arriving reprice as well.
    m_pPrices->setWorldName(QStringLiteral("Varnholm"));
    // This entry is made before the market price arrives, so the price has to reach an entry that
    // already exists.
    m_Storage.addLootedItem(entry(UnpricedObject));
    m_pPrices->setMarketPrices({ { UnpricedObject, 35 } });
    m_Storage.update(3000);
    EXPECT_EQ(m_Storage.lootedEntries().at(UnpricedObject).price, 35u);
}

TEST_F(GainWasteStorageTest, MinutesAdvanceOncePerBoundaryAndTheLastHourDropsOldLoot)
{
    m_Storage.update(0);
    m_Storage.addLootedItem(stack(ShardObject, 4));
    for (int Boundary = 1; Boundary <= 3; ++Boundary) {
        m_Storage.update(Boundary * Minute + 5);
        // A second update in the same minute must not open another slot, or the four counts
        // checked below would no longer lie side by side.
        m_Storage.update(Boundary * Minute + 500);
        m_Storage.addLootedItem(stack(ShardObject, static_cast<quint8>(Boundary)));
    }
    const auto& Counts = m_Storage.lootedEntries().at(ShardObject).minuteCounts;
    // 16 slots at the start and one more for each of the three boundaries.
    ASSERT_EQ(Counts.size(), 19u);
    EXPECT_EQ(std::vector<qint32>(Counts.end() - 4, Counts.end()), (std::vector<qint32> { 4, 1, 2, 3 }));
    const auto Hour = m_Storage.getItemsOfLastHour(m_Storage.lootedEntries());
    ASSERT_EQ(Hour.size(), 1u);
    EXPECT_EQ(Hour[0].count, 10);

    // 75 minute boundaries later the buffer is full and holds none of it.
    for (int Boundary = 4; Boundary < 4 + 75; ++Boundary) {
        // Once the buffer holds 75 slots, each boundary drops the oldest. The newest pieces were
        // in the last slot at boundary 3, so the 75 boundaries from 4 to 78 just push them out;
        // after 74 they would still be in the first slot.
        m_Storage.update(Boundary * Minute + 5);
    }
    EXPECT_EQ(m_Storage.lootedEntries().at(ShardObject).minuteCounts.size(), 75u);
    EXPECT_TRUE(m_Storage.getItemsOfLastHour(m_Storage.lootedEntries()).empty());
    ASSERT_EQ(m_Storage.getLootedItems().size(), 1u);
    // The session count is kept apart from the slots, so 4 + 1 + 2 + 3 = 10 outlives them.
    EXPECT_EQ(m_Storage.getLootedItems()[0].count, 10);
}

TEST_F(GainWasteStorageTest, TheGraphPlacesEachTypeAtItsOwnMinute)
{
    m_Storage.update(0);
    for (int Piece = 0; Piece < 6; ++Piece) {
        m_Storage.addLootedItem(entry(BellObject));
    }
    for (int Boundary = 1; Boundary <= 10; ++Boundary) {
        // Ten updates at the exact boundaries put the bells ten slots before the running minute,
        // where their weight is 30 - 2 * 10 = 10.
        m_Storage.update(Boundary * Minute);
    }
    m_Storage.addLootedItem(stack(ShardObject, 30));
    double MaxY = 1.0;
    const auto Points = m_Storage.computeItemsGraph(m_Storage.lootedEntries(), MaxY);
    ASSERT_EQ(Points.size(), 60u);
    // The bells, ten minutes back, weigh 10 / 240 at the newest point; the shards of the running minute 30 / 240.
    EXPECT_DOUBLE_EQ(Points[59].y(), 6 * 60 * 100 * 10 / 240.0 + 30 * 60 * 20 * 30 / 240.0);
    // Point 49 is the minute in which the bells were looted, so they have the full weight there.
    // Point 44 lies five minutes earlier and knows nothing of them.
    EXPECT_DOUBLE_EQ(Points[49].y(), 6 * 60 * 100 * 30 / 240.0);
    EXPECT_DOUBLE_EQ(Points[44].y(), 0.0);
    EXPECT_DOUBLE_EQ(Points[59].x(), 0.0);
    // MaxY goes in as 1 and comes out as the highest point plus a fifth, rounded up. The newest
    // point is 1500 + 4500 = 6000, so the limit is 7200.
    EXPECT_DOUBLE_EQ(MaxY, std::ceil(1.2 * Points[59].y()));
    EXPECT_DOUBLE_EQ(m_Storage.lootedItemsMetrics.valuePerHour, Points[59].y());
}

TEST_F(GainWasteStorageTest, ResettingOneSideLeavesTheOtherAndTheMinuteClock)
{
    m_Storage.update(0);
    m_Storage.addLootedItem(entry(BellObject));
    m_Storage.addWastedItem(entry(LanternObject));
    recordSignals();
    m_Storage.resetLootedItems();
    EXPECT_TRUE(m_Storage.lootedEntries().empty());
    EXPECT_EQ(m_Storage.lootedItemsMetrics.totalValue, 0u);
    EXPECT_EQ(m_Storage.wastedEntries().size(), 1u);
    EXPECT_EQ(m_Storage.wastedItemsMetrics.totalValue, 90u);
    // The minute clock belongs to both sides, so resetting one must not restart the minute of the
    // entries that stay.
    EXPECT_EQ(m_Storage.nextMinute(), Minute);
    m_Storage.resetWastedItems();
    // A reset announces the items before the metrics, the reverse of an add.
    EXPECT_EQ(m_Signals, (std::vector<std::string> { "looted", "looted metrics", "wasted", "wasted metrics" }));
}

TEST_F(GainWasteStorageTest, UsedUpObjectsTakeTheirNameFromTheObjectInformationOrAskForIt)
{
    QSignalSpy Asked(&m_Storage, &TGainWasteStorage::requestGetObjectInfo);
    m_Storage.addLootedItem(entry(BellObject, QStringLiteral("copper bell")));
    // This bell comes without a name and takes the one the looted bell brought, so no request is
    // sent.
    m_Storage.addWastedItem(entry(BellObject));
    EXPECT_EQ(m_Storage.wastedEntries().at(BellObject).name, QStringLiteral("copper bell"));
    EXPECT_EQ(Asked.count(), 0);

    m_Storage.addWastedItem(entry(LanternObject));
    // The second lantern finds the entry of the first and only adds to it.
    m_Storage.addWastedItem(entry(LanternObject));
    ASSERT_EQ(Asked.count(), 1) << "asked only when the entry is made";
    EXPECT_EQ(Asked.at(0).at(0).value<zarno::appearances::TObjectAppearanceInstanceTypeID>().typeId, LanternObject);

    QSignalSpy Wasted(&m_Storage, &TGainWasteStorage::wastedItemsChanged);
    zarno::appearances::TObjectAppearanceInstanceTypeID Lantern;
    Lantern.typeId = LanternObject;
    m_pObjectInfos->setName(Lantern, QStringLiteral("brass lantern"));
    // wait() runs an event loop and succeeds only for a signal that comes after it has started.
    // The new name must therefore reach the entry through the event loop, not inside setName().
    ASSERT_TRUE(Wasted.wait(1000));
    EXPECT_EQ(m_Storage.wastedEntries().at(LanternObject).name, QStringLiteral("brass lantern"));
}

TEST_F(GainWasteStorageTest, SettingsReadWithTheirDefaultsAndRanges)
{
    struct TRow
    {
        const char* what;
        const char* json;
        bool gainGauge;
        bool wasteGraph;
        double gainTarget;
        double wasteTarget;
    };
    const TRow Rows[] = {
        { "an empty file turns the flags off", "{}", false, false, 0, 0 },
        { "plain values",
            R"({"gainGaugeVisible":true,"wasteGraphVisible":true,"gainGaugeTarget":5000.5,)"
            R"("wasteGaugeTarget":12})",
            true, true, 5000.5, 12 },
        { "other JSON types take the defaults",
            R"({"gainGaugeVisible":"yes","wasteGraphVisible":1,)"
            R"("gainGaugeTarget":"9","wasteGaugeTarget":[1]})",
            false, false, 0, 0 },
        { "out-of-range targets are clamped", R"({"gainGaugeTarget":-7,"wasteGaugeTarget":1e300})", false, false, 0,
            2147483647.0 },
    };
    for (const auto& Row : Rows) {
        // One storage reads the rows in turn, so a missing or mistyped value has to overwrite what
        // the row before left: the third row turns off the flags that the second turned on.
        // Targets stay between 0 and 2147483647, so -7 reads as 0.
        m_Storage.fromJson(QJsonDocument::fromJson(Row.json).object());
        EXPECT_EQ(m_Storage.gainGaugeVisible, Row.gainGauge) << Row.what;
        EXPECT_EQ(m_Storage.wasteGraphVisible, Row.wasteGraph) << Row.what;
        EXPECT_DOUBLE_EQ(m_Storage.gainGaugeTarget, Row.gainTarget) << Row.what;
        EXPECT_DOUBLE_EQ(m_Storage.wasteGaugeTarget, Row.wasteTarget) << Row.what;
    }
    // A new storage has its four flags on, while reading a file without the keys turns them off.
    // Saving needs neither a price storage nor the object information.
    TGainWasteStorage Fresh(nullptr, nullptr);
    const QJsonObject Saved = Fresh.toJson();
    EXPECT_EQ(Saved,
        (QJsonObject { { "gainGaugeVisible", true }, { "gainGraphVisible", true }, { "wasteGaugeVisible", true },
            { "wasteGraphVisible", true }, { "gainGaugeTarget", 0.0 }, { "wasteGaugeTarget", 0.0 } }));
}
