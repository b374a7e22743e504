/*
 * Checks what the render info storage offers for drawing and for clicks: tiles, icons, zones,
 * captions and the items at a field. Each test gives the storage static data from
 * renderInfoStaticData, places its camera where the view matters and then asks for the infos.
 * Marker icons come from the marker storage handed to the static data, while player position,
 * unlocked areas and caption colours come from a cyclopedia map storage attached separately. Infos
 * are pairs whose second part is a variant, so the tests pick out items by their type.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>

namespace {

using assetgen::TStaticMapBuilder;
using zarno::cyclopedia::TCyclopediaMapStaticDataStorage;
using zarno::cyclopedia::TCyclopediaMapStorage;
using zarno::minimap::TMinimapRenderInfoStorage;
using zarno::worldmap::TWorldMapCoordinate;

// A sprite that is already complete and returns the picture it was given, so no image has to be
// loaded.
class TRenderInfoShapeSprite : public zarno::sprites::TSprite
{
public:
    // The base class is initialised before the member, so the size is read while Image still holds
    // its picture.
    explicit TRenderInfoShapeSprite(QImage Image)
        : zarno::sprites::TSprite(Image.size())
        , m_Image(std::move(Image))
    {
    }
    QImage image() const override { return m_Image; }

private:
    QImage m_Image;
};

// A 320 × 320 pixel view whose top-left field is (100, 100) of the floor.
void placeRenderInfoCamera(zarno::renderer::TWorldMapCamera& Camera, int Floor, float Scale = 1.0F)
{
    // The matrices are updated last, after geometry, position and scale have been set.
    Camera.setGeometry(320, 320);
    Camera.setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate(100 * 32, 100 * 32, Floor));
    Camera.setScaleFactorAroundViewPoint(Scale);
    Camera.updateMatrices();
}

// Area 10 with subarea 11, a 6 × 6 shape at (102, 102, 7) opaque in its left half; an NPC of subarea 11; satellite
// pictures at four scales over the view.
std::shared_ptr<TCyclopediaMapStaticDataStorage> renderInfoStaticData(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkers = nullptr)
{
    TStaticMapBuilder Builder;
    Builder.area(10, QStringLiteral("Highmoor"), 1, { 11 })
        .area(11, QStringLiteral("Highmoor Fields"), 2)
        .npc(QStringLiteral("Brannoc"), { 104, 104, 7 }, 11)
        .file(0, { 102, 102, 7 }, QStringLiteral("shape-highmoor.png"), 6, 6, 11);
    // All four pictures start at the same field and differ only in scale, so the choice of scale
    // alone decides which one is used.
    for (const double Scale : { 0.25, 0.5, 1.0, 2.0 }) {
        Builder.file(1, { 96, 96, 7 }, QStringLiteral("satellite-%1.png").arg(Scale), 32, 32, 0, Scale);
    }
    auto pStatic = std::make_shared<TCyclopediaMapStaticDataStorage>(std::move(pMarkers));
    pStatic->loadMapData(Builder.bytes());
    // Loading the map only names the shape's picture; this action delivers its pixels. The
    // identifier must carry the same file name as in the map data. At a scale of 0.03125, which is
    // 1/32, one pixel stands for one field, so the 6 × 6 image fits the 6 × 6 box.
    pStatic->handleGameAction(std::make_shared<zarno::input::TGameActionSpriteResolved>(
        std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("shape-highmoor.png"), 0.03125F),
        std::make_shared<TRenderInfoShapeSprite>(TStaticMapBuilder::shapeImage(6, 6, QRect(0, 0, 3, 6)))));
    return pStatic;
}

QList<bool> renderInfoFilterWith(int Symbol)
{
    // Twenty entries, one per symbol, of which only the given one is true. A symbol outside 0 to
    // 19 would give a filter that shows nothing.
    QList<bool> Filter;
    for (int Index = 0; Index < 20; ++Index) {
        Filter.append(Index == Symbol);
    }
    return Filter;
}

// Counts the infos whose variant holds exactly TItem.
template <typename TItem> int countOf(const std::vector<TMinimapRenderInfoStorage::TRenderInfo>& Infos)
{
    int Count = 0;
    for (const auto& Info : Infos) {
        Count += std::holds_alternative<TItem>(Info.second) ? 1 : 0;
    }
    return Count;
}

} // namespace

TEST(MinimapRenderInfoStorageTest, TilesComeAtTheLargestScaleNotAboveTheCamerasOrTheSmallest)
{
    struct TCase
    {
        float camera;
        float chosen;
    };
    // At 0.7 the scale 1.0 is already too large, so 0.5 is taken. 0.1 lies below every scale and
    // falls back to the smallest, 0.25. 2.0 matches exactly, so the limit itself is allowed.
    for (const TCase Case : { TCase { 0.7F, 0.5F }, TCase { 0.1F, 0.25F }, TCase { 2.0F, 2.0F } }) {
        TMinimapRenderInfoStorage Storage;
        Storage.m_pCyclopediaMapStaticData = renderInfoStaticData();
        placeRenderInfoCamera(*Storage.m_pCamera, 7, Case.camera);
        EXPECT_FLOAT_EQ(Storage.chosenTileScale(), Case.chosen) << Case.camera;
        const auto Tiles = Storage.getTileRenderInfos(1);
        ASSERT_EQ(Tiles.size(), 1U) << Case.camera;
        EXPECT_FLOAT_EQ(
            std::get<zarno::worldmap::TMapTileMapAreaData>(Tiles.front().second).m_ScaleFactor, Case.chosen);
    }
    TMinimapRenderInfoStorage Storage;
    Storage.m_pCyclopediaMapStaticData = renderInfoStaticData();
    // The builder adds satellite pictures only, so this tile type finds none; the scale then falls
    // back to 1.0 and the tile list is empty.
    Storage.m_TileType = 1;
    EXPECT_FLOAT_EQ(Storage.chosenTileScale(), 1.0F) << "no minimap pictures";
    EXPECT_TRUE(Storage.getTileRenderInfos(1).empty());
}

TEST(MinimapRenderInfoStorageTest, MarkersFollowTheFilterAndNpcsNeedAnUnlockedArea)
{
    auto pMarkers = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // Both markers lie in the view and differ in symbol, so the filter alone decides which one
    // appears.
    pMarkers->setMarker({ TWorldMapCoordinate(105, 103, 7), 3, QStringLiteral("Well"), {} });
    pMarkers->setMarker({ TWorldMapCoordinate(106, 103, 7), 4, QStringLiteral("Cave"), {} });
    TMinimapRenderInfoStorage Storage;
    Storage.m_pCyclopediaMapStaticData = renderInfoStaticData(pMarkers);
    placeRenderInfoCamera(*Storage.m_pCamera, 7);

    Storage.setMinimapMarkersFilter(renderInfoFilterWith(3));
    auto Icons = Storage.getIconRenderInfos();
    ASSERT_EQ(countOf<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(Icons), 1);
    for (const auto& Icon : Icons) {
        if (const auto* pMarker = std::get_if<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(&Icon.second)) {
            EXPECT_EQ(pMarker->m_Icon, 3);
        }
    }
    // An empty filter hides every marker; it does not mean that there is no filter.
    Storage.setMinimapMarkersFilter({});
    Storage.onMinimapMarkersChanged();
    EXPECT_EQ(countOf<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(Storage.getIconRenderInfos()), 0);

    Storage.m_ShowNPCMarkers = true;
    Storage.onMinimapMarkersChanged();
    EXPECT_EQ(countOf<zarno::worldmap::TNPCMarkerWorldMapAreaData>(Storage.getIconRenderInfos()), 0)
        << "no cyclopedia map";
    auto pMap = std::make_shared<TCyclopediaMapStorage>();
    Storage.setCyclopediaMapStorage(pMap);
    // The second value is the area's status, and 0 means not unlocked. The NPC belongs to subarea
    // 11, which is part of area 10, so the status of area 10 decides about it.
    pMap->setAreaData({ { 10, 0, 0.0F } }, {}, {});
    Storage.onMinimapMarkersChanged();
    Icons = Storage.getIconRenderInfos();
    EXPECT_EQ(countOf<zarno::worldmap::TNPCMarkerWorldMapAreaData>(Icons), 0) << "area 10 not unlocked";
    // The player's icon is there as soon as a cyclopedia map is attached, even before any position
    // was reported.
    EXPECT_EQ(countOf<zarno::worldmap::TPlayerPositionMapAreaData>(Icons), 1);
    pMap->setAreaData({ { 10, 1, 0.0F } }, {}, {});
    // There is no call to onMinimapMarkersChanged this time: changes in the attached map storage
    // have to reach the icons by themselves.
    pMap->onPlayerPositionWasUpdated(TWorldMapCoordinate(101, 101, 7));
    EXPECT_EQ(countOf<zarno::worldmap::TNPCMarkerWorldMapAreaData>(Storage.getIconRenderInfos()), 1);
}

TEST(MinimapRenderInfoStorageTest, UndergroundThereAreNoZonesOrCaptions)
{
    TMinimapRenderInfoStorage Storage;
    Storage.m_pCyclopediaMapStaticData = renderInfoStaticData();
    Storage.setHighlightedSubareas({ 11 });
    // 7 is the deepest floor that counts as surface, 8 the first one underground, and 12 lies well
    // below.
    for (const int Floor : { 7, 8, 12 }) {
        placeRenderInfoCamera(*Storage.m_pCamera, Floor);
        // The storage has to be told about the moved camera before its zones and captions are
        // read.
        Storage.onCameraViewportChanged();
        const bool Surface = Floor <= 7;
        // The subarea stays highlighted all the time, so an empty list underground comes from the
        // floor and not from a lost highlight.
        EXPECT_EQ(Storage.getZoneRenderInfos().size(), Surface ? 1U : 0U) << Floor;
        EXPECT_EQ(Storage.getCaptionRenderInfos().empty(), !Surface) << Floor;
    }
}

TEST(MinimapRenderInfoStorageTest, AClickFindsASubareaOnlyInsideItsShape)
{
    TMinimapRenderInfoStorage Storage;
    Storage.m_pCyclopediaMapStaticData = renderInfoStaticData();
    placeRenderInfoCamera(*Storage.m_pCamera, 7);
    // Columns 0 to 2 of the 6 × 6 box are opaque.
    EXPECT_EQ(countOf<zarno::worldmap::TSubAreaWorldMapAreaData>(Storage.getRenderInfosAt({ 103, 104, 7 })), 1);
    // 106 - 102 is column 4, inside the box but transparent, while 103 above is column 1 and
    // opaque. So the pixels of the shape decide, not its box.
    EXPECT_EQ(countOf<zarno::worldmap::TSubAreaWorldMapAreaData>(Storage.getRenderInfosAt({ 106, 104, 7 })), 0);
    EXPECT_TRUE(Storage.getRenderInfosAt({ 130, 130, 7 }).empty());
}

TEST(MinimapRenderInfoStorageTest, CaptionsTakeTheirColoursFromTheCyclopediaMap)
{
    TMinimapRenderInfoStorage Storage;
    Storage.m_pCyclopediaMapStaticData = renderInfoStaticData();
    placeRenderInfoCamera(*Storage.m_pCamera, 7);
    auto pMap = std::make_shared<TCyclopediaMapStorage>();
    Storage.setCyclopediaMapStorage(pMap);
    pMap->setAreaData({ { 10, 3, 0.5F } }, { 11 }, {});
    // The raid is set on the subarea, not on area 10.
    pMap->setImminentRaidValue(11, true, 2);
    std::set<QString> Seen;
    for (const auto& Label : Storage.getCaptionRenderInfos()) {
        if (const auto* pArea = std::get_if<zarno::worldmap::TAreaWorldMapAreaData>(&Label.second)) {
            EXPECT_EQ(pArea->m_Color, QColor(QStringLiteral("#66ff5e")));
            // Area and subarea captions carry their flags differently: here the area has only its
            // second flag set, while the subarea has its first.
            EXPECT_FALSE(pArea->m_Flag);
            EXPECT_TRUE(pArea->m_SecondFlag);
            Seen.insert(pArea->m_Name);
        } else if (const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&Label.second)) {
            EXPECT_EQ(pSubarea->m_Color, QColor(QStringLiteral("#66ff5e")));
            EXPECT_TRUE(pSubarea->m_Flag);
            Seen.insert(pSubarea->m_Name);
        }
    }
    // The checks in the loop would also pass on an empty list; comparing the names proves that
    // both captions were there. A set is used so that a name seen more than once does no harm.
    EXPECT_EQ(Seen, (std::set<QString> { QStringLiteral("Highmoor"), QStringLiteral("Highmoor Fields") }));
}
