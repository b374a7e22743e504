/*
 * Tests the list of game worlds in two layers: the model that holds the world records and the
 * proxy that sorts and filters them. One helper builds a record and another reads a role back row
 * by row in the order the proxy shows. The proxy tests fill the model through worldModel() and
 * look only at the proxy's rows, while the last test drives a bare model and counts its signals.
 */
#include "gamewindow/login/TWorldSelectionSortProxyModel.h"
#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>

using zarno::gamewindow::TWorldSelectionSortProxyModel;
using zarno::gamewindow::WorldData;
using zarno::gamewindow::WorldSelectionModel;

namespace {

WorldData worldOfSelectionTest(const char* Name, const char* Region = "Europe", const char* PvPType = "Open PvP")
{
    WorldData World;
    World.name = QLatin1String(Name);
    World.region = QLatin1String(Region);
    World.pvpType = QLatin1String(PvPType);
    return World;
}

// Walks the proxy's rows, not the model's, so the result carries both the sorting and the filter;
// a row filtered out is simply absent.
QStringList shownOfSelectionTest(
    const TWorldSelectionSortProxyModel& Proxy, int Role = WorldSelectionModel::WorldNameRole)
{
    QStringList Values;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        Values.append(Proxy.index(Row, 0).data(Role).toString());
    }
    return Values;
}

TEST(WorldSelectionModel, ReadsAWorldObjectWithDefaultsForMissingKeys)
{
    // The creation date is shown as month and year, so the time zone can decide it: timestamp 0 is
    // 09:00 on 1 January 1970 in Tokyo, but still December 1969 in a zone behind UTC.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    // PremiumOnly arrives as a number: 2 has to read as true, so a comparison with 1 would fail
    // here.
    const WorldData World = WorldData::fromJson(
        { { "Name", "Morvale" }, { "Region", "Europe" }, { "PvPType", "Retro Open PvP" }, { "PlayersOnline", 321 },
            { "CreationDate", 1500000000 }, { "PremiumOnly", 2 }, { "TransferType", "blocked" } });
    EXPECT_EQ(World.name, QStringLiteral("Morvale"));
    EXPECT_EQ(World.playersOnline, 321);
    EXPECT_EQ(World.creationDate, QStringLiteral("Jul 2017"));
    EXPECT_TRUE(World.premiumOnly);
    EXPECT_EQ(World.transferType, QStringLiteral("blocked"));

    // A key set to 0 and a missing key must give the same record. A missing CreationDate counts as
    // timestamp 0, hence a date instead of a blank text.
    for (const QJsonObject& Object : { QJsonObject { { "PremiumOnly", 0 } }, QJsonObject() }) {
        const WorldData Empty = WorldData::fromJson(Object);
        EXPECT_FALSE(Empty.premiumOnly);
        EXPECT_EQ(Empty.name, QString());
        EXPECT_EQ(Empty.playersOnline, 0);
        EXPECT_EQ(Empty.creationDate, QStringLiteral("Jan 1970"));
    }
}

TEST(WorldSelectionModel, SortsByNameWithUpperCaseFirstAndKeepsTheReplyOrderOfEqualNames)
{
    TWorldSelectionSortProxyModel Proxy;
    Proxy.worldModel().setItems({ worldOfSelectionTest("b"), worldOfSelectionTest("A"), worldOfSelectionTest("a") });
    EXPECT_EQ(shownOfSelectionTest(Proxy), QStringList({ "A", "a", "b" }));

    // The region serves as a label, since the two Twins cannot be told apart by name.
    Proxy.worldModel().setItems({ worldOfSelectionTest("Twin", "first"), worldOfSelectionTest("Alpha"),
        worldOfSelectionTest("Twin", "second") });
    EXPECT_EQ(
        shownOfSelectionTest(Proxy, WorldSelectionModel::RegionRole), QStringList({ "Europe", "first", "second" }));
    EXPECT_EQ(Proxy.worldName(Proxy.index(0, 0)), QStringLiteral("Alpha"));
    EXPECT_EQ(Proxy.worldName(QModelIndex()), QString());
}

TEST(WorldSelectionModel, FiltersMatchRegionAndPvPTypeExactly)
{
    TWorldSelectionSortProxyModel Proxy;
    Proxy.worldModel().setItems({ worldOfSelectionTest("Aurel", "Europe", "Open PvP"),
        worldOfSelectionTest("Brisa", "europe", "Open PvP"), worldOfSelectionTest("Cald", "Europe", "Optional PvP"),
        worldOfSelectionTest("Dorn", "America", "Open PvP") });
    struct TCase
    {
        const char* Region;
        const char* PvPType;
        QStringList Shown;
    };
    const TCase Cases[] = {
        { "", "", { "Aurel", "Brisa", "Cald", "Dorn" } },
        { "Europe", "", { "Aurel", "Cald" } },
        { "Europe", "Open PvP", { "Aurel" } },
        { "", "Open PvP", { "Aurel", "Brisa", "Dorn" } },
        { "Europe", "open pvp", {} },
    };
    // Both filters are set in each round, so no case inherits one from the case before. The last
    // round shows no row, which leaves resetFilter() something to undo.
    for (const TCase& Case : Cases) {
        Proxy.setWorldRegionFilter(QLatin1String(Case.Region));
        Proxy.setWorldPvPTypeFilter(QLatin1String(Case.PvPType));
        EXPECT_EQ(shownOfSelectionTest(Proxy), Case.Shown) << Case.Region << "/" << Case.PvPType;
    }
    Proxy.resetFilter();
    EXPECT_EQ(shownOfSelectionTest(Proxy).size(), 4);
}

TEST(WorldSelectionModel, ReplacingInsertsOrRemovesTheDifferenceThenReportsEveryRowChanged)
{
    WorldSelectionModel Model;
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Count(&Model, &WorldSelectionModel::rowCountChanged);

    Model.setItems({ worldOfSelectionTest("a"), worldOfSelectionTest("b"), worldOfSelectionTest("c") });
    // The first fill sends signals of its own; dropping them makes the counts below belong to the
    // growth from three worlds to five.
    Inserted.clear();
    Changed.clear();
    Count.clear();
    Model.setItems({ worldOfSelectionTest("a"), worldOfSelectionTest("b"), worldOfSelectionTest("c"),
        worldOfSelectionTest("d"), worldOfSelectionTest("e") });
    // Rows 0 to 2 stay and only 3 and 4 are inserted, yet dataChanged spans 0 to 4, because a kept
    // row may now hold another world.
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(Inserted.at(0).at(2).toInt(), 4);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), 4);
    EXPECT_EQ(Count.count(), 1);
    EXPECT_EQ(Model.property("count").toInt(), 5);

    Changed.clear();
    Model.clearItems();
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 4);
    EXPECT_EQ(Changed.count(), 0);
    // Count was not cleared after the growth, so this is one signal for growing and one for
    // emptying.
    EXPECT_EQ(Count.count(), 2);
    EXPECT_EQ(Model.property("count").toInt(), 0);

    EXPECT_EQ(Model.roleNames().size(), 3);
    Model.setItems({ worldOfSelectionTest("a") });
    EXPECT_FALSE(Model.index(0, 0).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(Model.index(0, 0).data(WorldSelectionModel::PvPTypeRole).toString(), QStringLiteral("Open PvP"));
}

} // namespace
