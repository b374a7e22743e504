/*
 * Builds a small synthetic static map and checks the tree of scene-graph commands that the draw
 * command provider makes from it. The fixture loads the map and red placeholder sheets into a
 * render info storage which the provider shares. drawOnFloor then sets the tile type and camera,
 * tells the storage that the view changed, updates the provider and wraps the resulting tree in
 * TLargeMapTree. The tests read floors, zones and icons through that wrapper, while the last one
 * expects the update itself to throw. Coordinates under the camera node are in pixels of 32 per
 * field, shifted right and down by one field per floor number.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "cyclopedia/map/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "renderer/EScenegraphDrawCommandType.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TResourceSpritesManager.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider;
using zarno::minimap::TMinimapRenderInfoStorage;
using zarno::renderer::EScenegraphDrawCommandType;
using zarno::renderer::IScenegraphDrawCommand;
using zarno::renderer::TScenegraphDrawCommandWithChilds;

// What a scene-graph node would be given: the tree read back by its parts.
struct TLargeMapTree
{
    // The layout is fixed: background at child 0 of the root, camera at 1, icons at 2, and under
    // the camera the floors at 0 and the zones at 1. The casts are to references, so a node of
    // another type ends the test with std::bad_cast instead of a null pointer.
    explicit TLargeMapTree(const IScenegraphDrawCommand& Root)
        : root(dynamic_cast<const TScenegraphDrawCommandWithChilds&>(Root))
        , camera(dynamic_cast<const zarno::renderer::TCameraScenegraphDrawCommand&>(*root.childs().at(1)))
        , floors(dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*camera.childs().at(0)))
        , zones(dynamic_cast<const zarno::renderer::TOpacityScenegraphDrawCommand&>(*camera.childs().at(1)))
        , icons(dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*root.childs().at(2)))
    {
    }

    // The commands of a floor layer (deepest first in the floor group) of one type.
    int count(std::size_t Layer, EScenegraphDrawCommandType Type) const
    {
        // Only direct children of the layer are counted; a command nested deeper inside a child
        // would not show up here.
        int Count = 0;
        for (const auto& pChild :
            dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*floors.childs().at(Layer)).childs()) {
            Count += pChild->type() == static_cast<int>(Type) ? 1 : 0;
        }
        return Count;
    }

    // Members are initialised in the order of their declaration, and camera, floors, zones and
    // icons are read out of earlier ones, so root must stay first and camera before floors and
    // zones. They are references and keep nothing alive, which is why the tests finish with one
    // tree before drawing the next.
    const TScenegraphDrawCommandWithChilds& root;
    const zarno::renderer::TCameraScenegraphDrawCommand& camera;
    const TScenegraphDrawCommandWithChilds& floors;
    const zarno::renderer::TOpacityScenegraphDrawCommand& zones;
    const TScenegraphDrawCommandWithChilds& icons;
};

class MinimapDrawCommands : public ::testing::Test
{
protected:
    MinimapDrawCommands()
    {
        // The first argument of file() is the kind of picture: 0 is the shape of subarea 11 and 2
        // a minimap picture. Floors 5 to 9 get one minimap picture each, so the tests can tell
        // floors left out on purpose from floors without a picture.
        assetgen::TStaticMapBuilder Builder;
        Builder.corners({ 0, 0, 7 }, { 512, 512, 7 })
            .area(10, QStringLiteral("Highmoor"), 1, { 11 })
            .area(11, QStringLiteral("Highmoor Fields"), 2)
            .file(0, { 102, 102, 7 }, QStringLiteral("shape-highmoor.png"), 6, 6, 11);
        for (quint32 Floor = 5; Floor <= 9; ++Floor) {
            Builder.file(2, { 64, 64, Floor }, QStringLiteral("minimap-%1.png").arg(Floor), 128, 128, 0, 1.0);
        }
        m_pStorage->m_pCyclopediaMapStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
        m_pStorage->m_pCyclopediaMapStaticData->loadMapData(Builder.bytes());

        // Every sheet holds the same red 10 × 10 picture, so a test can tell the kinds apart only
        // by file name. The size matters too: the icon rectangles expected below are 10 pixels
        // wide because of it.
        QImage Sheet(10, 10, QImage::Format_ARGB32);
        Sheet.fill(Qt::red);
        std::map<qint32, QString> Sheets;
        for (qint32 Kind = 2; Kind <= 9; ++Kind) {
            Sheets[Kind] = m_SheetFolder.filePath(QStringLiteral("sheet-%1.png").arg(Kind));
            Sheet.save(Sheets[Kind]);
        }
        m_pSprites = std::make_shared<zarno::sprites::TResourceSpritesManager>(Sheets);
        // The storage gets a raw pointer and does not share ownership; m_pSprites has to keep the
        // manager alive for as long as the storage may use it.
        m_pStorage->m_pResourceSpritesManager = m_pSprites.get();
    }

    TLargeMapTree drawOnFloor(int TileType, int Floor)
    {
        // The steps run from input to output: tile type and camera first, then the camera's
        // matrices, then the storage that reads the camera, and last the provider that reads the
        // storage. A 320 pixel view at 32 pixels per field shows 10 × 10 fields, here (100, 100)
        // to (109, 109).
        m_pStorage->m_TileType = TileType;
        auto& Camera = *m_pStorage->m_pCamera;
        Camera.setGeometry(320, 320);
        Camera.setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate(100 * 32, 100 * 32, Floor));
        Camera.updateMatrices();
        m_pStorage->onCameraViewportChanged();
        m_Provider.updateSpriteDrawCommands();
        return TLargeMapTree(*m_Provider.drawCommand());
    }

    // Members are destroyed in reverse order, so provider and storage go before the sprites
    // manager, and the folder with the sheet files goes last.
    QTemporaryDir m_SheetFolder;
    std::shared_ptr<zarno::sprites::TResourceSpritesManager> m_pSprites;
    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage = std::make_shared<TMinimapRenderInfoStorage>();
    TMinimapRendererScenegraphDrawCommandProvider m_Provider { m_pStorage };
};

// Values of the storage's m_TileType. They are not the picture kinds given to the map builder,
// where minimap pictures have kind 2 but the tile type is 1.
constexpr int SATELLITE = 0;
constexpr int MINIMAP = 1;
constexpr int LOCAL_MINIMAP = 2;

TEST_F(MinimapDrawCommands, TheFloorsDownToTheSurfaceAreDrawnDeepestFirstAndShadedOncePerFloorAbove)
{
    // The separator becomes the opacity of the shade, checked further down as an alpha of about
    // 0.5.
    m_Provider.m_LevelSeparator = 0.5F;
    const TLargeMapTree Tree = drawOnFloor(MINIMAP, 5);
    const auto& Background
        = dynamic_cast<const zarno::renderer::TColoredRectangleScenegraphDrawCommand&>(*Tree.root.childs().at(0));
    // The background hangs directly under the root, outside the camera, so its rectangle is the
    // plain 320 × 320 view without any field offset.
    EXPECT_EQ(Background.color(), QColor(51, 102, 153, 255));
    EXPECT_EQ(Background.rect(), QRectF(0, 0, 320, 320));
    // Layers 7, 6 and 5, each with its floor's picture.
    ASSERT_EQ(Tree.floors.childs().size(), 3U);
    // Layer n shows floor 7 - n: 0 is floor 7, 1 is floor 6 and 2 is floor 5. The pictures of
    // floors 8 and 9 exist as well but must not add layers.
    for (std::size_t Layer = 0; Layer < 3; ++Layer) {
        EXPECT_EQ(Tree.count(Layer, EScenegraphDrawCommandType::Sprite), 1) << Layer;
    }
    // A shade in layers 7 and 6: floor 7 lies under both, floor 6 under its own.
    EXPECT_EQ(Tree.count(0, EScenegraphDrawCommandType::ColoredRectangle), 1);
    EXPECT_EQ(Tree.count(1, EScenegraphDrawCommandType::ColoredRectangle), 1);
    EXPECT_EQ(Tree.count(2, EScenegraphDrawCommandType::ColoredRectangle), 0);
    // The shade is the last child of its layer, after the floor's picture.
    const auto& Layer7 = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Tree.floors.childs().at(0));
    const auto& Shade
        = dynamic_cast<const zarno::renderer::TColoredRectangleScenegraphDrawCommand&>(*Layer7.childs().back());
    // QColor stores alpha as an integer, so 0.5 cannot be met exactly and needs a tolerance.
    EXPECT_NEAR(Shade.color().alphaF(), 0.5, 0.01);
    // The view of 10 × 10 fields from (100, 100) on floor 5, with eight fields to spare.
    EXPECT_EQ(Shade.rect(), QRectF(105 * 32, 105 * 32, 18 * 32, 18 * 32));
}

TEST_F(MinimapDrawCommands, OwnTilesAndUndergroundFloorsDrawOneLayerWithoutShade)
{
    m_Provider.m_LevelSeparator = 0.5F;
    struct TCase
    {
        int tileType;
        int floor;
    };
    // Two separate reasons for a single layer: the player's own tiles do not stack floors even on
    // floor 5, and floor 9 is underground, where the minimap pictures do not stack either.
    for (const TCase Case : { TCase { LOCAL_MINIMAP, 5 }, TCase { MINIMAP, 9 } }) {
        const TLargeMapTree Tree = drawOnFloor(Case.tileType, Case.floor);
        ASSERT_EQ(Tree.floors.childs().size(), 1U) << Case.floor;
        EXPECT_EQ(Tree.count(0, EScenegraphDrawCommandType::ColoredRectangle), 0) << Case.floor;
        // Tiles of the floors below have no layer and are left out.
        EXPECT_EQ(Tree.count(0, EScenegraphDrawCommandType::Sprite), 1) << Case.floor;
    }
    const TLargeMapTree Own = drawOnFloor(LOCAL_MINIMAP, 5);
    const auto& Tile = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand&>(
        *dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Own.floors.childs().at(0)).childs().at(0));
    const auto* pIdentifier = dynamic_cast<const zarno::sprites::TMinimapTileSpritesheetIdentifier*>(Tile.sprite());
    ASSERT_NE(pIdentifier, nullptr);
    // The own tiles come in sheets of 256 × 256 fields, so the view from field 100 to 109 falls
    // into the sheet that starts at (0, 0). Its rectangle starts at 5 × 32 because floor 5 shifts
    // it by five fields.
    EXPECT_EQ(pIdentifier->coordinate(), zarno::worldmap::TWorldMapCoordinate(0, 0, 5));
    EXPECT_EQ(Tile.rect(), QRect(5 * 32, 5 * 32, 256 * 32, 256 * 32));
}

TEST_F(MinimapDrawCommands, IconsOfAnotherFloorAboveGroundFadeAndUndergroundOnesAreLeftOut)
{
    auto pMap = std::make_shared<zarno::cyclopedia::TCyclopediaMapStorage>();
    m_pStorage->setCyclopediaMapStorage(pMap);
    struct TCase
    {
        int playerFloor;
        int opacityCommands;
        int sprites;
    };
    // The view stays on floor 7. A player on 7 gives a plain sprite, one on 6 a sprite wrapped in
    // an opacity command, and one on 8 no icon at all.
    for (const TCase Case : { TCase { 7, 0, 1 }, TCase { 6, 1, 0 }, TCase { 8, 0, 0 } }) {
        pMap->onPlayerPositionWasUpdated(zarno::worldmap::TWorldMapCoordinate(104, 104, Case.playerFloor));
        const TLargeMapTree Tree = drawOnFloor(SATELLITE, 7);
        int Faded = 0;
        int Plain = 0;
        for (const auto& pIcon : Tree.icons.childs()) {
            if (const auto* pOpacity
                = dynamic_cast<const zarno::renderer::TOpacityScenegraphDrawCommand*>(pIcon.get())) {
                // The faded sprite sits inside the opacity command, so it is not counted as plain
                // as well.
                EXPECT_FLOAT_EQ(pOpacity->opacity(), 0.4F);
                EXPECT_EQ(pOpacity->childs().size(), 1U);
                ++Faded;
            } else if (pIcon->type() == static_cast<int>(EScenegraphDrawCommandType::Sprite)) {
                const auto& Sprite = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand&>(*pIcon);
                // The player's field (104, 104) is the fifth of the view: its centre at 4.5 fields.
                EXPECT_EQ(Sprite.rect(), QRect(144 - 5, 144 - 5, 10, 10));
                const auto* pSheet
                    = dynamic_cast<const zarno::sprites::TImageResourceSpriteIdentifier*>(Sprite.sprite());
                ASSERT_NE(pSheet, nullptr);
                // All sheets look alike, so the name is what proves that the player's icon comes
                // from kind 8.
                EXPECT_EQ(pSheet->resourceName(), m_SheetFolder.filePath(QStringLiteral("sheet-8.png")));
                ++Plain;
            }
        }
        EXPECT_EQ(Faded, Case.opacityCommands) << Case.playerFloor;
        EXPECT_EQ(Plain, Case.sprites) << Case.playerFloor;
    }
}

TEST_F(MinimapDrawCommands, ZonesHangUnderThePulseOnlyWhenShown)
{
    m_pStorage->setHighlightedSubareas({ 11 });
    TLargeMapTree Hidden = drawOnFloor(SATELLITE, 7);
    // The zone node is in the tree even without zones, since TLargeMapTree could not be built
    // otherwise. Highlighting a subarea is not enough to fill it; m_ShowZones must be set too.
    EXPECT_TRUE(Hidden.zones.childs().empty());
    EXPECT_FALSE(Hidden.zones.isIncomplete());

    m_Provider.m_ShowZones = true;
    const TLargeMapTree Shown = drawOnFloor(SATELLITE, 7);
    ASSERT_EQ(Shown.zones.childs().size(), 1U);
    EXPECT_TRUE(Shown.zones.isIncomplete());
    const auto& Group = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*Shown.zones.childs().at(0));
    ASSERT_EQ(Group.childs().size(), 1U);
    const auto& Zone = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand&>(*Group.childs().at(0));
    // The shape covers fields 102 to 107 and floor 7 shifts it by seven, giving 109 up to but not
    // including 115. QRect's second corner is inclusive, hence the - 1.
    EXPECT_EQ(Zone.rect(), QRect(QPoint(109 * 32, 109 * 32), QPoint(115 * 32 - 1, 115 * 32 - 1)));
}

TEST_F(MinimapDrawCommands, TheEndOfTheTileTypesIsAProgrammingError)
{
    // 3 is one past LOCAL_MINIMAP, the last tile type. The camera needs no setup, as the update is
    // expected to throw on the type.
    m_pStorage->m_TileType = 3;
    EXPECT_THROW(m_Provider.updateSpriteDrawCommands(), std::runtime_error);
}

} // namespace
