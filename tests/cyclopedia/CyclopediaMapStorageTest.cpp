/*
 * Drives a TCyclopediaMapStorage through its setters and checks both what its queries return and
 * which signals it sends. Raids, viewpoints and passages are looked up by map area, while imminent
 * raid announcements and the donation tooltip also need the static map data, which supplies label
 * positions and area names. That data is built in memory as bytes, loaded into a storage of its
 * own and handed over by shared pointer. The signal counts depend on the order of the calls,
 * because a spy counts from its creation or its last clear.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::cyclopedia::TCyclopediaMapStaticDataStorage;
using zarno::cyclopedia::TCyclopediaMapStorage;
using zarno::worldmap::TWorldMapArea;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Area 3 lists 31 as its subarea. The triple at the end of an area is its label position, which an
// imminent raid announcement hands back: area 4 gives 600, 610, 7. Ids 5 and 99, which the tests
// also use, are not in this data.
std::shared_ptr<TCyclopediaMapStaticDataStorage> cyclopediaMapStaticData()
{
    assetgen::TStaticMapBuilder Builder;
    Builder.area(3, QStringLiteral("Fernhollow"), 1, { 31 }, { 400, 410, 7 })
        .area(4, QStringLiteral("Saltmarsh"), 1, {}, { 600, 610, 7 })
        .area(31, QStringLiteral("Fernhollow Caves"), 2, {}, { 405, 415, 8 });
    auto pStatic = std::make_shared<TCyclopediaMapStaticDataStorage>();
    pStatic->loadMapData(Builder.bytes());
    return pStatic;
}

} // namespace

TEST(CyclopediaMapStorageTest, RaidsAreIndexedAndEveryRebuildIsAnnouncedPerRaid)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Changed(&Storage, &TCyclopediaMapStorage::activeRaidsChanged);
    QSignalSpy Added(&Storage, &TCyclopediaMapStorage::activeRaidAdded);
    const TWorldMapCoordinate First(100, 100, 7);
    const TWorldMapCoordinate Second(120, 100, 7);
    Storage.addActiveRaid(First);
    Storage.addActiveRaid(Second);
    // An add rebuilds the index, with one signal for clearing it and one for each raid put back.
    // The first add gives 1 + 1 = 2, the second 1 + 2 = 3.
    EXPECT_EQ(Changed.count(), 2 + 3);
    // Again: cleared, then each raid, and announced as added once more.
    Changed.clear();
    Storage.addActiveRaid(First);
    EXPECT_EQ(Changed.count(), 3);
    // Added was not cleared, so it still holds the first two adds, and the repeated one makes
    // three.
    EXPECT_EQ(Added.count(), 3);
    // The area begins at 95, 95 on floor 7 and spans 30 by 10, which takes in x 100 and x 120. The
    // repeated add left no second entry for First.
    EXPECT_EQ(Storage.raidsAt(TWorldMapArea(95, 95, 7, 30, 10, 1)).size(), 2U);

    Changed.clear();
    // A coordinate that is not listed causes no rebuild and therefore no signal.
    Storage.removeActiveRaid(TWorldMapCoordinate(1, 1, 7));
    EXPECT_EQ(Changed.count(), 0);
    Storage.removeActiveRaid(Second);
    Storage.removeActiveRaid(First);
    // The last removal announces only the cleared index.
    EXPECT_EQ(Changed.count(), 2 + 1);
    EXPECT_TRUE(Storage.raidsAt(TWorldMapArea(95, 95, 7, 30, 10, 1)).empty());
}

// The steps share one storage, so an expected outcome depends on the values stored before it. Area
// 3 goes through 0, 1, 2, 2, 1: both rises are announced, the repeat and the drop are not.
TEST(CyclopediaMapStorageTest, ImminentRaidsAreAnnouncedWhenTheirValueRises)
{
    struct TStep
    {
        quint16 id;
        bool subarea;
        quint8 value;
        bool announced;
    };
    const TStep Steps[] = {
        { 3, false, 0, false }, // a first 0 is stored silently
        { 3, false, 1, true }, { 3, false, 2, true }, { 3, false, 2, false },
        { 3, false, 1, false }, // stored, not announced
        { 31, true, 1, true }, { 99, true, 2, true }, // unknown to the static map data
    };
    TCyclopediaMapStorage Storage;
    Storage.setStaticDataStorage(cyclopediaMapStaticData());
    std::vector<std::pair<TWorldMapCoordinate, float>> Announced;
    QObject::connect(&Storage, &TCyclopediaMapStorage::imminentRaidAnnouncement,
        [&Announced](TWorldMapCoordinate Label, float Scale) { Announced.emplace_back(Label, Scale); });
    for (const TStep& Step : Steps) {
        Announced.clear();
        Storage.setImminentRaidValue(Step.id, Step.subarea, Step.value);
        EXPECT_EQ(Announced.size(), Step.announced ? 1U : 0U) << Step.id << " to " << int(Step.value);
    }
    EXPECT_EQ(Storage.imminentRaidValuesByArea().at(3), 1);
    // Announced still holds the outcome of the last step, id 99 with value 2. An id without a
    // label is announced all the same, at coordinate 0, 0, 0.
    ASSERT_EQ(Announced.size(), 1U);
    EXPECT_EQ(Announced[0].first, TWorldMapCoordinate(0, 0, 0));
    EXPECT_FLOAT_EQ(Announced[0].second, 0.0625F);

    Announced.clear();
    // A first value above 0 counts as a rise, and a known area is announced at its own label.
    Storage.setImminentRaidValue(4, false, 5);
    ASSERT_EQ(Announced.size(), 1U);
    EXPECT_EQ(Announced[0].first, TWorldMapCoordinate(600, 610, 7));
    EXPECT_FLOAT_EQ(Announced[0].second, 0.015625F);

    // Without static map data the value is kept and nothing announced.
    TCyclopediaMapStorage Alone;
    QSignalSpy Silent(&Alone, &TCyclopediaMapStorage::imminentRaidAnnouncement);
    Alone.setImminentRaidValue(3, false, 4);
    EXPECT_EQ(Silent.count(), 0);
    EXPECT_EQ(Alone.imminentRaidValuesByArea().at(3), 4);
}

TEST(CyclopediaMapStorageTest, TheDonationTooltipListsTheLargestAmountFirst)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy Donations(&Storage, &TCyclopediaMapStorage::areaDonationsChanged);
    // An entry holds area id, flag and amount; the second argument is the donation threshold. This
    // single call sends the signal twice.
    Storage.setAreaDonations({ { 3, 1, 1000 }, { 4, 0, 25000 }, { 5, 0, 0 } }, 1000000);
    EXPECT_EQ(Donations.count(), 2);
    const QString NoValues = qtTrId("area_value_tooltip_no_values");
    EXPECT_EQ(Storage.areaValueTooltip(), NoValues) << "no static map data";

    // Donations set before the static data are kept, so the tooltip can name the areas once the
    // data arrives.
    Storage.setStaticDataStorage(cyclopediaMapStaticData());
    // The amounts went in as 1000, 25000 and 0 and come out largest first with their thousands
    // grouped. Area 5 gets no row: its amount is 0 and the static data does not know it.
    EXPECT_EQ(Storage.areaValueTooltip(),
        QStringLiteral("<table><tr><th colspan=2 align=center>") + qtTrId("area_value_tooltip")
            + QStringLiteral("</th></tr><tr><td>Saltmarsh</td><td align=right>25,000</td></tr>"
                             "<tr><td>Fernhollow</td><td align=right>1,000</td></tr></table>"));
    EXPECT_EQ(Storage.areaDonationFlag(3), 1);
    EXPECT_EQ(Storage.areaDonationFlag(9), 0);
    EXPECT_EQ(Storage.donationThreshold(), 1000000U);

    // The new list replaces the old one, so areas 3 and 4 vanish. With no row left, the tooltip is
    // the plain text again and not an empty table.
    Storage.setAreaDonations({ { 5, 0, 0 } }, 0);
    EXPECT_EQ(Storage.areaValueTooltip(), NoValues);
}

// Area names come from the static map data, which the client does not write: in the tooltip's table they read as
// written, a tag and a picture on a local address included, and never as markup.
TEST(CyclopediaMapStorageTest, TheDonationTooltipShowsPlantedAreaNamesAsWritten)
{
    const struct
    {
        QString name;
        QString cell;
    } Cases[] = {
        { QStringLiteral("<b>Reed</b> & Rush"), QStringLiteral("<td>&lt;b&gt;Reed&lt;/b&gt; &amp; Rush</td>") },
        { QStringLiteral("Mire<img src=\"http://127.0.0.1:9/planted.png\">"),
            QStringLiteral("<td>Mire&lt;img src=&quot;http://127.0.0.1:9/planted.png&quot;&gt;</td>") },
    };
    for (const auto& Case : Cases) {
        assetgen::TStaticMapBuilder Builder;
        Builder.area(6, Case.name, 1, {}, { 500, 500, 7 });
        auto pStatic = std::make_shared<TCyclopediaMapStaticDataStorage>();
        pStatic->loadMapData(Builder.bytes());
        TCyclopediaMapStorage Storage;
        Storage.setStaticDataStorage(pStatic);
        Storage.setAreaDonations({ { 6, 0, 2500 } }, 0);
        const QString Tooltip = Storage.areaValueTooltip();
        // Matching the name cell together with the amount cell behind it ties both to the same
        // row.
        EXPECT_TRUE(Tooltip.contains(Case.cell + QStringLiteral("<td align=right>2,500</td>")))
            << Tooltip.toStdString();
        EXPECT_FALSE(Tooltip.contains(QStringLiteral("<b>")) || Tooltip.contains(QStringLiteral("<img")))
            << Tooltip.toStdString();
    }
}

TEST(CyclopediaMapStorageTest, StatesViewpointsPassagesAndTheClickedArea)
{
    TCyclopediaMapStorage Storage;
    QSignalSpy AreaData(&Storage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    // Area 3 comes twice, as state 3 with 0.5 and as state 1 with 0.9. The queries answer from the
    // first of these, so the later entry must not overwrite it. One signal covers the whole call.
    Storage.setAreaData({ { 3, 3, 0.5F }, { 3, 1, 0.9F }, { 4, 1, 0.25F } }, { 31 }, { 32 });
    EXPECT_EQ(AreaData.count(), 1);
    EXPECT_TRUE(Storage.hasAreaState3(3));
    EXPECT_FLOAT_EQ(Storage.areaExplored(3), 0.5F);
    EXPECT_FALSE(Storage.hasAreaState3(7));
    EXPECT_TRUE(Storage.isInFirstSubareaSet(31));
    EXPECT_TRUE(Storage.isInSecondSubareaSet(32));

    QSignalSpy Viewpoints(&Storage, &TCyclopediaMapStorage::viewpointsChanged);
    Storage.setViewpoints(31, 2, { { { 10, 10, 7 }, 1 }, { { 12, 10, 7 }, 0 } });
    EXPECT_EQ(Viewpoints.count(), 3);
    const auto Found = Storage.viewpointsAt(TWorldMapArea(10, 10, 7, 1, 1, 1));
    // The area is a single field, which leaves out the viewpoint at 12, 10. ASSERT ends the test
    // on a wrong size, since front() on an empty container is undefined behaviour.
    ASSERT_EQ(Found.size(), 1U);
    EXPECT_TRUE(std::get<zarno::worldmap::TViewpointMapAreaData>(Found.front().second).m_Found);

    Storage.addPassage({ 50, 50, 7 }, { 31, 32 });
    Storage.addPassage({ 50, 50, 7 }, { 31 });
    EXPECT_EQ(Storage.passagesAt(TWorldMapArea(50, 50, 7, 1, 1, 1)).size(), 2U) << "sent again, indexed twice";

    Storage.setSubareaMonsters(31, { { 7, 1, 2 }, { 8, 0, 9 } });
    ASSERT_EQ(Storage.subareaMonsters(31).size(), 2U);
    // Both expected values are the middle number of their entry: 0 for race 8 and 1 for race 7.
    EXPECT_EQ(Storage.subareaMonsters(31)[1].m_Kind, 0);
    EXPECT_EQ(Storage.raceValues().at(7), 1);

    QSignalSpy Clicked(&Storage, &TCyclopediaMapStorage::clickedAreaChanged);
    Storage.setClickedArea(3);
    Storage.setClickedArea(3);
    EXPECT_EQ(Clicked.count(), 1);

    QSignalSpy Position(&Storage, &TCyclopediaMapStorage::playerPositionChanged);
    Storage.onPlayerPositionWasUpdated({ 70, 80, 6 });
    EXPECT_EQ(Position.count(), 1);
    EXPECT_EQ(Storage.playerPositionEntry().first, TWorldMapArea(70, 80, 6, 1, 1, 1));
    // The creature's arrival announces the position again, although no new position was reported.
    Storage.onPlayerCreatureAddedToGameSession({});
    EXPECT_EQ(Position.count(), 2);
}
