/*
 * Tests the step from a selected id or coordinate to the objects that describe the selection. A
 * test puts progress, donations, creatures or passages into m_Map, sets the key on a selection
 * record and lets a fill function complete it from that storage and the static map. It then reads
 * the record itself or passes it to an info object through setAreaSelection or reuseOrCreate.
 * Names and the link from a subarea to its area come from the static map, and creature names from
 * race tables that SetUp installs for the whole process.
 */
#include "TCyclopediaTabFixture.h"

#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "gamewindow/map/TCyclopediaCreatureInfo.h"
#include "gamewindow/map/TCyclopediaCreatureOccurrencesInfo.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoPassage.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoSubArea.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

using zarno::gamewindow::ICyclopediaMapSelectionInfo;
using zarno::gamewindow::TCyclopediaCreatureInfo;
using zarno::gamewindow::TCyclopediaCreatureOccurrencesInfo;
using zarno::gamewindow::TCyclopediaMapAreaSelection;
using zarno::gamewindow::TCyclopediaMapPassageSelection;
using zarno::gamewindow::TCyclopediaMapSelectionInfoArea;
using zarno::gamewindow::TCyclopediaMapSelectionInfoPassage;
using zarno::gamewindow::TCyclopediaMapSelectionInfoSubArea;
using zarno::gamewindow::TCyclopediaMapSubAreaSelection;
using zarno::cyclopedia::TCyclopediaMapStorage;
using zarno::worldmap::TWorldMapCoordinate;

// Two areas: Greenhollow (1) with the subareas Mill Road (10) and Old Orchard (11), Saltmarsh (2) with Reed Flats
// (5), Gull Rocks (12) and Dune Path (13).
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> selectionStaticMap()
{
    assetgen::TStaticMapBuilder Builder;
    // The id lists tie each subarea to its area; through them a record for subarea 5 gets area 2
    // and the name Saltmarsh. The trailing true on area 2 comes back as rejectsDonations.
    Builder.area(1, QStringLiteral("Greenhollow"), 1, { 10, 11 })
        .area(2, QStringLiteral("Saltmarsh"), 1, { 5, 12, 13 }, {}, true)
        .area(10, QStringLiteral("Mill Road"), 2)
        .area(11, QStringLiteral("Old Orchard"), 2)
        .area(5, QStringLiteral("Reed Flats"), 2)
        .area(12, QStringLiteral("Gull Rocks"), 2)
        .area(13, QStringLiteral("Dune Path"), 2);
    auto pStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pStaticData->loadMapData(Builder.bytes());
    return pStaticData;
}

class CyclopediaMapSelectionInfoTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    void SetUp() override
    {
        // The names go in in lower case, and raceName() is expected to capitalise each word:
        // "marsh heron" is read back as "Marsh Heron".
        zarno::cyclopedia::setRaceTables({ { 40, "marsh heron" }, { 41, "reed lurker" } }, {});
        // Area 1 is completed; subarea 12 is explored; 10 can be unlocked.
        m_Map.setAreaData({ { 1, 3, 1.0F }, { 2, 1, 0.5F } }, { 12 }, { 10 });
    }
    // The race tables are set through a free function and outlive the fixture, so they are emptied
    // here; otherwise later tests in the same process would still see these two races.
    void TearDown() override { zarno::cyclopedia::setRaceTables({}, {}); }

    // Sets nothing but the id by hand and leaves the rest to the fill. The record is a snapshot of
    // m_Map at the time of the call, so a test must change the storage before calling this.
    TCyclopediaMapSubAreaSelection subArea(quint16 Id)
    {
        TCyclopediaMapSubAreaSelection Selection;
        Selection.subAreaId = Id;
        fillSubAreaSelection(Selection, &m_Map, m_pStaticData.get());
        return Selection;
    }

    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData = selectionStaticMap();
    TCyclopediaMapStorage m_Map;
};

TEST_F(CyclopediaMapSelectionInfoTest, ViewpointsFollowCompletionExplorationAndTheCurrentExploration)
{
    // Subarea 5 is being explored: 3 of its 5 viewpoints are found.
    m_Map.setViewpoints(5, 5,
        { { { 1, 1, 7 }, 1 }, { { 2, 1, 7 }, 1 }, { { 3, 1, 7 }, 0 }, { { 4, 1, 7 }, 1 }, { { 5, 1, 7 }, 2 } });
    struct TRow
    {
        const char* pName;
        quint16 SubAreaId;
        int ExpectedCount;
        int ExpectedFound;
        quint16 ExpectedAreaId;
    };
    // A completed area or an explored subarea reports a full 7 of 7 without any viewpoints having
    // been set for it. For the subarea being explored the entries are counted, and state 1 alone
    // means found: the states 1, 1, 0, 1, 2 give 3 of 5. An id that the static map does not have
    // leaves the area id at 0.
    const TRow Rows[] = {
        { "area completed", 10, 7, 7, 1 },
        { "subarea explored", 12, 7, 7, 2 },
        { "being explored", 5, 5, 3, 2 },
        { "anything else", 13, 0, 0, 2 },
        { "unknown subarea", 77, 0, 0, 0 },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        const TCyclopediaMapSubAreaSelection Selection = subArea(Row.SubAreaId);
        EXPECT_EQ(Selection.viewpointsCount, Row.ExpectedCount);
        EXPECT_EQ(Selection.viewpointsFound, Row.ExpectedFound);
        EXPECT_EQ(Selection.area.areaId, Row.ExpectedAreaId);
    }
    // Subareas 10 and 11 share area 1, but SetUp lists only 10 as unlockable, so the flag must
    // come from the subarea's own id and not from its area.
    EXPECT_TRUE(subArea(10).unlockable);
    EXPECT_FALSE(subArea(11).unlockable);
    EXPECT_EQ(subArea(5).area.name, QStringLiteral("Saltmarsh"));
    EXPECT_TRUE(subArea(5).area.rejectsDonations);
}

TEST_F(CyclopediaMapSelectionInfoTest, DonationsAreShownWithGroupsAndAsACappedFraction)
{
    struct TRow
    {
        quint64 Donated;
        quint64 Threshold;
        double ExpectedFraction;
        const char* pExpectedText;
    };
    // The fraction is donated gold over the threshold, capped at 1: 250000 / 1000000 gives 0.25,
    // while 2000000 / 1000000 would be 2 and becomes 1.0. The text is not capped. A threshold of 0
    // gives 0.0 instead of a division by zero.
    const TRow Rows[] = {
        { 250000, 1000000, 0.25, "250,000" },
        { 2000000, 1000000, 1.0, "2,000,000" },
        { 5000, 0, 0.0, "5,000" },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pExpectedText);
        m_Map.setAreaDonations({ { 2, 0, Row.Donated } }, Row.Threshold);
        TCyclopediaMapAreaSelection Selection;
        Selection.areaId = 2;
        fillAreaSelection(Selection, &m_Map, m_pStaticData.get());
        TCyclopediaMapSelectionInfoArea Info;
        Info.setAreaSelection(Selection);
        EXPECT_DOUBLE_EQ(Info.percentUnlockedImprovedRespawn(), Row.ExpectedFraction);
        EXPECT_EQ(Info.areaDonationString(), QString::fromLatin1(Row.pExpectedText));
        EXPECT_EQ(Info.areaName(), QStringLiteral("Saltmarsh"));
        // The 0.5 is the exploration share that SetUp gave area 2; donations must leave it alone.
        EXPECT_DOUBLE_EQ(Info.percentExplored(), 0.5);
    }
}

TEST_F(CyclopediaMapSelectionInfoTest, WithoutStoragesARecordKeepsOnlyItsId)
{
    TCyclopediaMapAreaSelection Area;
    Area.areaId = 2;
    // Either source may be null, and one alone is not enough: the static map knows the name of
    // area 2, yet without the map storage the name stays empty.
    fillAreaSelection(Area, nullptr, m_pStaticData.get());
    EXPECT_TRUE(Area.name.isEmpty());
    TCyclopediaMapSubAreaSelection SubArea;
    SubArea.subAreaId = 5;
    fillSubAreaSelection(SubArea, &m_Map, nullptr);
    EXPECT_EQ(SubArea.area.areaId, 0);
    EXPECT_TRUE(zarno::gamewindow::creatureOccurrencesOfSubArea(5, nullptr, nullptr).creaturesByKind.empty());
}

TEST_F(CyclopediaMapSelectionInfoTest, ObjectsAreReusedOnlyForTheirOwnClass)
{
    TCyclopediaMapAreaSelection First;
    First.areaId = 1;
    std::unique_ptr<ICyclopediaMapSelectionInfo> pArea(TCyclopediaMapSelectionInfoArea::reuseOrCreate(nullptr, First));
    TCyclopediaMapAreaSelection Second;
    Second.areaId = 2;
    QSignalSpy Changed(static_cast<TCyclopediaMapSelectionInfoArea*>(pArea.get()),
        &TCyclopediaMapSelectionInfoArea::infoChanged);
    // For an object of the same class the call updates it in place and returns the same pointer.
    // That pointer is still owned by pArea, so it must not go into a second unique_ptr.
    EXPECT_EQ(TCyclopediaMapSelectionInfoArea::reuseOrCreate(pArea.get(), Second), pArea.get());
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(static_cast<TCyclopediaMapSelectionInfoArea*>(pArea.get())->areaID(), 2);

    // A candidate of another class is left untouched and a new object is returned. The call does
    // not delete the rejected one; pArea still owns it.
    std::unique_ptr<ICyclopediaMapSelectionInfo> pSubArea(
        TCyclopediaMapSelectionInfoSubArea::reuseOrCreate(pArea.get(), subArea(10)));
    EXPECT_NE(pSubArea.get(), pArea.get());
    EXPECT_EQ(pSubArea->selectionType(),
        zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeSubArea);
    // An area object never takes a subarea object's place.
    std::unique_ptr<ICyclopediaMapSelectionInfo> pOtherArea(
        TCyclopediaMapSelectionInfoArea::reuseOrCreate(pSubArea.get(), First));
    // The subarea class derives from the area class, so a cast to the area class would succeed for
    // pSubArea too. Reuse therefore has to depend on the object's exact kind.
    EXPECT_NE(pOtherArea.get(), pSubArea.get());
    EXPECT_EQ(pOtherArea->selectionType(),
        zarno::qmlcomponents::TZarnoEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeArea);
}

TEST_F(CyclopediaMapSelectionInfoTest, SubAreaListsItsCreaturesAndReplacesThemOnRefresh)
{
    // Each entry holds the race, whether it is known, and its list: 0 common, 1 rare, 2 dynamic.
    // Race 40 stands in two lists, so entries must not be merged by race.
    m_Map.setSubareaMonsters(5, { { 40, 1, 0 }, { 41, 0, 1 }, { 40, 1, 2 } });
    auto* pInfo = TCyclopediaMapSelectionInfoSubArea::reuseOrCreate(nullptr, subArea(5));
    std::unique_ptr<TCyclopediaMapSelectionInfoSubArea> Owner(pInfo);
    QPointer<TCyclopediaCreatureOccurrencesInfo> pFirst = pInfo->creatureOccurrences();
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(pFirst->subAreaName(), QStringLiteral("Reed Flats"));
    ASSERT_EQ(pFirst->commonCreatures().size(), 1);
    const auto* pHeron = qobject_cast<TCyclopediaCreatureInfo*>(pFirst->commonCreatures().at(0));
    EXPECT_EQ(pHeron->raceName(), QStringLiteral("Marsh Heron"));
    EXPECT_FALSE(pHeron->isUnknown());
    ASSERT_EQ(pFirst->rareCreatures().size(), 1);
    const auto* pLurker = qobject_cast<TCyclopediaCreatureInfo*>(pFirst->rareCreatures().at(0));
    // The race table does have a name for 41, but an unknown creature hides it and still gives its
    // id.
    EXPECT_EQ(pLurker->raceName(), QStringLiteral("Unknown"));
    EXPECT_TRUE(pLurker->isUnknown());
    EXPECT_EQ(pLurker->raceID(), 41);
    EXPECT_EQ(pFirst->dynamicCreatures().size(), 1);

    // The refresh is watched through the infoChanged of both classes, because a listener on either
    // one must hear it exactly once.
    QSignalSpy SubAreaChanged(pInfo, &TCyclopediaMapSelectionInfoSubArea::infoChanged);
    QSignalSpy AreaChanged(pInfo, &TCyclopediaMapSelectionInfoArea::infoChanged);
    EXPECT_EQ(TCyclopediaMapSelectionInfoSubArea::reuseOrCreate(pInfo, subArea(5)), pInfo);
    EXPECT_EQ(SubAreaChanged.count(), 1);
    EXPECT_EQ(AreaChanged.count(), 1);
    // The first object is not freed yet at this point, so the new one cannot have been given the
    // same address by chance.
    EXPECT_NE(pInfo->creatureOccurrences(), pFirst.data());
    // The old creatures go once the event loop has turned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pFirst);
}

TEST_F(CyclopediaMapSelectionInfoTest, PassageListsEachReachableSubAreaOnceInAscendingOrder)
{
    const TWorldMapCoordinate Gate(100, 100, 7);
    // Subarea 12 is entered twice and ahead of 5, so the expected order 5, 12 needs both the
    // sorting and the removal of duplicates. Subarea 5 has no creatures here and must be listed
    // all the same.
    m_Map.addPassage(Gate, { 12, 5, 12 });
    m_Map.setSubareaMonsters(12, { { 40, 1, 0 } });
    TCyclopediaMapPassageSelection Selection;
    Selection.coordinate = Gate;
    fillPassageSelection(Selection, &m_Map, m_pStaticData.get());
    std::unique_ptr<TCyclopediaMapSelectionInfoPassage> pInfo(
        TCyclopediaMapSelectionInfoPassage::reuseOrCreate(nullptr, Selection));
    const QList<QObject*> Reachable = pInfo->reachableCreatureOccurrences();
    ASSERT_EQ(Reachable.size(), 2);
    EXPECT_EQ(qobject_cast<TCyclopediaCreatureOccurrencesInfo*>(Reachable.at(0))->subAreaID(), 5);
    EXPECT_EQ(qobject_cast<TCyclopediaCreatureOccurrencesInfo*>(Reachable.at(1))->subAreaName(),
        QStringLiteral("Gull Rocks"));
    // The occurrence objects are children of the info object and are destroyed with it; whoever
    // reads the list does not own them.
    EXPECT_EQ(Reachable.at(1)->parent(), pInfo.get());

    // A coordinate without a passage is no error: the record simply gets no occurrences.
    TCyclopediaMapPassageSelection Unknown;
    Unknown.coordinate = TWorldMapCoordinate(1, 1, 7);
    fillPassageSelection(Unknown, &m_Map, m_pStaticData.get());
    EXPECT_TRUE(Unknown.occurrencesBySubArea.empty());
}

} // namespace
