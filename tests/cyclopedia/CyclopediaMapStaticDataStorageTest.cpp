/*
 * Checks the static data behind the cyclopedia map: tile grid, areas and subareas, shapes, houses
 * and minimap markers. A builder makes small maps as bytes, the storage loads them, and the tests
 * query its layers by cuboid. Shape images take a longer way: the storage publishes a resolve
 * request as a game action and gets the image back through handleGameAction. Before that answer
 * arrives, a subarea has a box but covers no field.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "gameactions/actions/client/TGameActionResolveSprite.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <set>
#include <tuple>
#include <variant>

using assetgen::TStaticMapBuilder;
using zarno::cyclopedia::TCyclopediaMapStaticDataStorage;
using zarno::worldmap::TWorldMapArea;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// A sprite that hands out a given image, so a test can decide exactly which pixels are opaque.
class TImageSprite : public zarno::sprites::TSprite
{
public:
    // The base class is initialised before the member, so the size is read while the image still
    // has its contents; the move comes after.
    explicit TImageSprite(QImage Image)
        : zarno::sprites::TSprite(Image.size())
        , m_Image(std::move(Image))
    {
    }
    QImage image() const override { return m_Image; }

private:
    QImage m_Image;
};

// Area 10 "Westerfold" with the subareas 11 (a 10 × 8 shape at (200, 300, 7)) and 12 (4 × 4 at (220, 296, 7)),
// the latter without a shape file; area 20 with a label of its own; an NPC in subarea 11 and one in an unknown one.
QByteArray westerfoldMap()
{
    // File entries give the subareas their boxes. The one for subarea 77 refers to an id that has
    // no area record, so loading has to cope with it.
    TStaticMapBuilder Builder;
    Builder.corners({ 200, 290, 7 }, { 240, 320, 7 })
        .area(10, QStringLiteral("Westerfold"), 1, { 11, 12 })
        .area(11, QStringLiteral("Westerfold Docks"), 2)
        .area(12, QStringLiteral("Westerfold Hill"), 2, {}, { 222, 298, 7 })
        .area(20, QStringLiteral("Ashgrove"), 1, {}, { 500, 500, 7 })
        .npc(QStringLiteral("Tamsin"), { 203, 303, 7 }, 11)
        .npc(QStringLiteral("Orwen"), { 205, 303, 7 }, 99)
        .file(0, { 200, 300, 7 }, QStringLiteral("shape-11.png"), 10, 8, 11)
        .file(0, { 600, 600, 7 }, QStringLiteral("shape-unknown.png"), 4, 4, 77);
    return Builder.bytes();
}

// Builds the answer to a resolve request. File name and scale together form the identifier, so the
// scale has to be the one the storage asks with.
std::shared_ptr<zarno::input::IGameAction> resolvedShape(const QString& FileName, const QImage& Image)
{
    return std::make_shared<zarno::input::TGameActionSpriteResolved>(
        std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(FileName, 0.03125F),
        std::make_shared<TImageSprite>(Image));
}

// The sprite side as the storage sees it: answers every resolve request (273) at once with the resolved shape (274),
// here a shape whose left half is opaque, and remembers the file names asked for.
class TFakeShapeResolver
{
public:
    // The lambda keeps this object and the storage by reference, so both must exist whenever an
    // action is published. Create the resolver before the storage gets its map and window, or the
    // requests go unanswered.
    explicit TFakeShapeResolver(TCyclopediaMapStaticDataStorage& Storage)
    {
        QObject::connect(&Storage, &TCyclopediaMapStaticDataStorage::publishGameAction,
            [this, &Storage](std::shared_ptr<zarno::input::IGameAction> pAction) {
                // Any other action, or another kind of identifier, ends as a null pointer.
                const auto* pResolve = dynamic_cast<const zarno::input::TGameActionResolveSprite*>(pAction.get());
                const auto* pIdentifier = pResolve ? dynamic_cast<const zarno::sprites::TAssetSpritesheetIdentifier*>(
                                              pResolve->spriteIdentifier().get())
                                                   : nullptr;
                // On failure this leaves the lambda at once, so the null pointer is not used
                // below.
                ASSERT_NE(pIdentifier, nullptr);
                EXPECT_FLOAT_EQ(pIdentifier->scale(), 0.03125F);
                m_Names.push_back(pIdentifier->spritesheetID());
                // The answer reaches the storage while it is still publishing, so handleGameAction
                // runs inside the storage's own signal.
                Storage.handleGameAction(resolvedShape(
                    pIdentifier->spritesheetID(), TStaticMapBuilder::shapeImage(10, 8, QRect(0, 0, 5, 8))));
            });
    }

    std::vector<QString> m_Names;
};

} // namespace

// The grid follows from the map corners alone; no tile files are listed in this map.
TEST(CyclopediaMapStaticDataStorageTest, TheOwnTileGridCoversTheMapInCellsOf256FieldsOnSixteenFloors)
{
    TStaticMapBuilder Builder;
    Builder.corners({ 1000, 2000, 7 }, { 1300, 2100, 7 });
    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(Builder.bytes());
    // The extent is the difference of the corners, 1300 - 1000 = 300 and 2100 - 2000 = 100, on one
    // floor.
    EXPECT_EQ(Storage.mapCuboid(), TWorldMapArea(1000, 2000, 7, 300, 100, 1));
    std::set<std::tuple<int, int, int>> Cells;
    for (int Floor = 0; Floor < 16; ++Floor) {
        // Each query covers a single floor and is far larger than the map, so it returns all cells
        // of that floor.
        for (const auto& Entry : Storage.imagesAt(
                 TCyclopediaMapStaticDataStorage::OwnMinimapTileLayer, TWorldMapArea(0, 0, Floor, 5000, 5000, 1), 1)) {
            const auto& Cell = std::get<zarno::worldmap::TMinimapTileMapAreaData>(Entry.second);
            Cells.emplace(Cell.m_TilePosition.x, Cell.m_TilePosition.y, Cell.m_TilePosition.z);
            EXPECT_EQ(Entry.first.extent, zarno::worldmap::TWorldMapExtent(256, 256, 1));
            EXPECT_EQ(Cell.m_TileSize, QSize(256, 256));
        }
    }
    // The corners are rounded down to multiples of 256: columns 768, 1024 and 1280, rows 1792 and
    // 2048. These are 6 cells a floor and 96 on sixteen floors, although the map itself names only
    // floor 7.
    EXPECT_EQ(Cells.size(), 96U);
    // The first cell on the top floor and the last on the lowest, the two opposite ends of the
    // grid.
    EXPECT_EQ(Cells.count({ 768, 1792, 0 }), 1U);
    EXPECT_EQ(Cells.count({ 1280, 2048, 15 }), 1U);
    EXPECT_EQ(
        Storage.scaleFactors(TCyclopediaMapStaticDataStorage::OwnMinimapTileLayer), (std::set<float> { 0.03125F }));
}

TEST(CyclopediaMapStaticDataStorageTest, AreasTakeTheirBoxesAndLabelsFromTheirSubareasAndTheFirstRecordStays)
{
    TStaticMapBuilder Builder;
    // Two records share id 10. The first one stays whole: neither the name nor the subareas of the
    // second are mixed in.
    Builder.area(10, QStringLiteral("Westerfold"), 1, { 11 }).area(10, QStringLiteral("Second Westerfold"), 1, { 12 });
    TCyclopediaMapStaticDataStorage Duplicates;
    Duplicates.loadMapData(Builder.bytes());
    EXPECT_EQ(Duplicates.areaName(10), QStringLiteral("Westerfold"));
    EXPECT_EQ(Duplicates.subareaIds(10), (std::set<quint16> { 11 }));

    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(westerfoldMap());
    // Only subarea 11 has a box: the area takes it, and its label stands at the centre.
    EXPECT_EQ(Storage.areas().at(10).m_Box, TWorldMapArea(200, 300, 7, 10, 8, 1));
    // Half the extent is added to the corner: 200 + 10 / 2 = 205 and 300 + 8 / 2 = 304.
    EXPECT_EQ(Storage.areas().at(10).m_LabelCoordinate, TWorldMapCoordinate(205, 304, 7));
    EXPECT_EQ(Storage.subareas().at(11).m_LabelCoordinate, TWorldMapCoordinate(205, 304, 7));
    // A label of its own leaves the box empty.
    EXPECT_EQ(Storage.areas().at(20).m_Box, TWorldMapArea(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(Storage.parentAreaId(12), 10);
    // 0 is the answer for a subarea without a parent area, so it cannot serve as the id of a real
    // one.
    EXPECT_EQ(Storage.parentAreaId(99), 0);
    // Subarea 12 has no shape file: an empty box and its own label.
    EXPECT_EQ(Storage.subareas().at(12).m_Box, TWorldMapArea(0, 0, 0, 0, 0, 1));
    // Only subarea 11 is found here; the empty box of subarea 12 does not match.
    EXPECT_EQ(Storage.subareasAt(TWorldMapArea(200, 300, 7, 1, 1, 1)).size(), 1U);

    std::set<QString> Labels;
    for (const auto& Entry : Storage.labelsAt(TWorldMapArea(490, 490, 7, 20, 20, 1))) {
        Labels.insert(std::get<zarno::worldmap::TAreaWorldMapAreaData>(Entry.second).m_Name);
    }
    EXPECT_EQ(Labels, (std::set<QString> { QStringLiteral("Ashgrove") }));

    // Tamsin stands in subarea 11 and is stored with its parent, area 10. Subarea 99 is unknown,
    // so Orwen gets area 0 but remains on the map.
    std::map<QString, quint16> NpcAreas;
    for (const auto& Entry : Storage.itemsAt(TWorldMapArea(200, 300, 7, 10, 10, 1))) {
        const auto& Npc = std::get<zarno::worldmap::TNPCMarkerWorldMapAreaData>(Entry.second);
        NpcAreas[Npc.m_Name] = Npc.m_AreaId;
    }
    EXPECT_EQ(
        NpcAreas, (std::map<QString, quint16> { { QStringLiteral("Orwen"), 0 }, { QStringLiteral("Tamsin"), 10 } }));
}

// The box is only a first limit. Whether a field belongs to the subarea is decided by the pixel at
// its distance from the box's corner.
TEST(CyclopediaMapStaticDataStorageTest, ASubareaCoversTheOpaquePixelsOfItsShape)
{
    TCyclopediaMapStaticDataStorage Storage;
    Storage.loadMapData(westerfoldMap());
    const TWorldMapCoordinate Inside(203, 303, 7);
    // The field lies inside the box, but without an image there is no pixel to ask, and the answer
    // is false.
    EXPECT_FALSE(Storage.isInSubarea(11, Inside)) << "no shape yet";
    // Opaque in columns 2 to 5 and rows 1 to 6 of the 10 × 8 fields.
    Storage.handleGameAction(
        resolvedShape(QStringLiteral("shape-11.png"), TStaticMapBuilder::shapeImage(10, 8, QRect(2, 1, 4, 6))));
    struct TCase
    {
        const char* what;
        quint16 subarea;
        TWorldMapCoordinate field;
        bool inside;
    };
    // Field (203, 303) is pixel (3, 3) and opaque, (201, 300) is pixel (1, 0) and transparent.
    // Field (210, 308) would be pixel (10, 8), while the last one of the 10 × 8 image is (9, 7);
    // the lookup must not read beyond it.
    const TCase Cases[] = {
        { "an opaque pixel", 11, Inside, true },
        { "a transparent pixel inside the box", 11, { 201, 300, 7 }, false },
        { "another floor", 11, { 203, 303, 6 }, false },
        { "the box's inclusive corner, beyond the image", 11, { 210, 308, 7 }, false },
        { "outside the box", 11, { 199, 303, 7 }, false },
        { "an unknown subarea", 77, Inside, false },
        { "a subarea without a shape", 12, { 222, 298, 7 }, false },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Storage.isInSubarea(Case.subarea, Case.field), Case.inside) << Case.what;
    }
}

// Requests need both the loaded map and the initialised window, and whichever comes second starts
// them.
TEST(CyclopediaMapStaticDataStorageTest, ShapesAreAskedForOnceBothTheWindowAndTheMapAreThereInEitherOrder)
{
    for (const bool WindowFirst : { true, false }) {
        TCyclopediaMapStaticDataStorage Storage;
        // Resolver and spy are connected before either event, so they would also record a request
        // made too early.
        TFakeShapeResolver Published(Storage);
        QSignalSpy Assets(&Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
        if (WindowFirst) {
            Storage.onGameClientMainWindowInitialized();
            EXPECT_TRUE(Published.m_Names.empty());
        }
        Storage.loadMapData(westerfoldMap());
        if (!WindowFirst) {
            EXPECT_TRUE(Published.m_Names.empty());
            Storage.onGameClientMainWindowInitialized();
        }
        // Comparing the whole list shows that the shape was requested exactly once and that the
        // shape of subarea 77 was not.
        EXPECT_EQ(Published.m_Names, std::vector<QString> { QStringLiteral("shape-11.png") })
            << "window first: " << WindowFirst;
        // The resolver's shape is opaque in columns 0 to 4. Field x 201 is column 1 and inside, x
        // 208 is column 8 and outside, which proves that the answer was taken in.
        EXPECT_TRUE(Storage.isInSubarea(11, TWorldMapCoordinate(201, 301, 7))) << "window first: " << WindowFirst;
        EXPECT_FALSE(Storage.isInSubarea(11, TWorldMapCoordinate(208, 301, 7))) << "window first: " << WindowFirst;
        // The shape of the unknown subarea is not even loaded; the known one reports its load failures.
        ASSERT_EQ(Assets.count(), 1);
        // The first index picks the emission, the second its argument.
        const auto Asset = Assets.at(0).at(0).value<zarno::assets::TAsset>();
        EXPECT_EQ(Asset.type, zarno::assets::MAP_RESOURCE);
        EXPECT_EQ(Asset.file, QStringLiteral("shape-11.png"));
        EXPECT_TRUE(Asset.reportErrors);
        EXPECT_FALSE(Assets.at(0).at(1).toBool());
    }
}

// A building over several floors gets a marker on each, moved one field per floor so that all of
// them fall on the same place of the drawn map.
TEST(CyclopediaMapStaticDataStorageTest, AHouseIsMarkedOnEveryFloorOfItsBuildingAtOnePlaceOfThePicture)
{
    zarno::cyclopedia::TStaticMapData MapData;
    // The building begins on floor 5 and has three floors: 5, 6 and 7.
    MapData.entries.push_back({ 4711, TWorldMapArea(300, 300, 5, 6, 6, 3), QByteArray() });
    zarno::assets::storeStaticMapData(MapData);
    zarno::cyclopedia::TStaticContentInformation StaticData;
    StaticData.houses.push_back({ 4711, QStringLiteral("Lakeview 1"), QString(), 20, 2, 100, QStringLiteral("Mirevale"),
        false, false, TWorldMapCoordinate(302, 302, 7) });
    // House 999 has no entry in the map data above, so the index is also built with a house whose
    // building is unknown.
    StaticData.houses.push_back({ 999, QStringLiteral("Lakeview 2"), QString(), 20, 2, 100, QStringLiteral("Mirevale"),
        false, false, TWorldMapCoordinate(10, 10, 7) });
    zarno::assets::storeStaticData(StaticData);
    auto pHouses = std::make_shared<zarno::cyclopedia::THousesStorage>(nullptr);
    // Marks the house as rented before the index is built; the marker state 2 expected below comes
    // from this.
    pHouses->setHouseRented(4711, QStringLiteral("Brannoc"), 0, false, 0, 0);

    TCyclopediaMapStaticDataStorage Storage;
    Storage.indexHouses(pHouses);
    std::set<int> Floors;
    for (int Floor = 0; Floor < 16; ++Floor) {
        // The house's place of the picture, seen from each floor.
        const int Shift = 7 - Floor;
        // On floor 5 the shift is 2, so the query looks at (304, 304); on floor 7 it looks at
        // (302, 302).
        for (const auto& Entry : Storage.itemsAt(TWorldMapArea(302 + Shift, 302 + Shift, Floor, 1, 1, 1))) {
            const auto& House = std::get<zarno::worldmap::THouseMarkerWorldMapAreaData>(Entry.second);
            EXPECT_EQ(House.m_HouseId, 4711U);
            EXPECT_EQ(House.m_HouseState, 2);
            const auto& TopLeft = Entry.first.highestTopLeftCoordinate;
            // One floor up adds one to x and takes one from z, so the sum stays that of the
            // entrance: 302 + 7 = 309, and 304 + 5 on floor 5.
            EXPECT_EQ(TopLeft.x + TopLeft.z, 309);
            Floors.insert(Floor);
        }
    }
    // No marker may appear above or below the building, although all sixteen floors were searched.
    EXPECT_EQ(Floors, (std::set<int> { 5, 6, 7 }));

    // A null storage clears the houses already indexed instead of leaving the old markers.
    Storage.indexHouses(nullptr);
    EXPECT_TRUE(Storage.itemsAt(TWorldMapArea(302, 302, 7, 1, 1, 1)).empty());
    // The static data is shared by the whole process, so it is emptied again for the tests that
    // run afterwards.
    zarno::assets::storeStaticMapData({});
    zarno::assets::storeStaticData({});
}

TEST(CyclopediaMapStaticDataStorageTest, TheMarkerIndexFollowsTheMarkersAndIsAnnouncedAlsoWithoutMarkers)
{
    // Built without a marker storage. Rebuilding must still announce the change, so listeners can
    // rely on the signal in this case too.
    TCyclopediaMapStaticDataStorage WithoutMarkers;
    QSignalSpy Announced(&WithoutMarkers, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    WithoutMarkers.rebuildMarkerIndex();
    EXPECT_EQ(Announced.count(), 1);

    auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // This marker exists before the map storage does, so it can only get into the index from the
    // existing contents. The second one comes later and has to arrive through the change of the
    // marker storage.
    pMarkers->setMarker({ TWorldMapCoordinate(50, 60, 7), 3, QStringLiteral("Old well"), {} });
    TCyclopediaMapStaticDataStorage Storage(pMarkers);
    QSignalSpy Changed(&Storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    pMarkers->setMarker({ TWorldMapCoordinate(52, 60, 7), 17, QStringLiteral("Bridge"), {} });
    // The spy was attached after construction, so the one announcement belongs to the second
    // marker.
    EXPECT_EQ(Changed.count(), 1);
    std::map<QString, int> Symbols;
    // The query spans x 45 to 55 and y 55 to 65 and so takes in both markers, at x 50 and 52.
    for (const auto& Entry : Storage.itemsAt(TWorldMapArea(45, 55, 7, 10, 10, 1))) {
        const auto& Marker = std::get<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(Entry.second);
        Symbols[Marker.m_Description] = Marker.m_Icon;
    }
    EXPECT_EQ(
        Symbols, (std::map<QString, int> { { QStringLiteral("Bridge"), 17 }, { QStringLiteral("Old well"), 3 } }));
}
