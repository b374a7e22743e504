#include "MenuEntries.h"
#include "TCyclopediaTabFixture.h"
#include "TItemsAndMapTestSession.h"

#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "worldmap/TGameActionCyclopediaMapSelectionItem.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"
#include "support/EventLoop.h"

#include <memory>
#include <optional>
#include <variant>

// Plain clicks on the cyclopedia map, as the built-in bindings resolve them: the left button selects the subarea
// under the pointer, looked for on the ground floor; the right button offers the marker entries.
namespace {

using cyclopediatabstest::TItemsAndMapTestSession;
using zarno::gamewindow::TCyclopediaMapDialogController;
using zarno::worldmap::TWorldMapCoordinate;

class TMapClicksShapeSprite : public zarno::sprites::TSprite
{
public:
    explicit TMapClicksShapeSprite(QImage Image)
        : zarno::sprites::TSprite(Image.size())
        , m_Image(std::move(Image))
    {
    }
    QImage image() const override { return m_Image; }

private:
    QImage m_Image;
};

// Area 1 with subarea 11, whose shape covers the fields from (31998, 30998, 7) to (32000, 31003, 7) (the left half of
// a six by six square); the markers are the client's.
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> mapClicksStaticData(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMarkers)
{
    assetgen::TStaticMapBuilder Builder;
    Builder.area(1, QStringLiteral("Greenhollow"), 1, { 11 })
        .area(11, QStringLiteral("Old Orchard"), 2)
        .file(0, { 31998, 30998, 7 }, QStringLiteral("shape-orchard.png"), 6, 6, 11);
    auto pStatic = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>(std::move(pMarkers));
    pStatic->loadMapData(Builder.bytes());
    pStatic->handleGameAction(std::make_shared<zarno::input::TGameActionSpriteResolved>(
        std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("shape-orchard.png"), 0.03125F),
        std::make_shared<TMapClicksShapeSprite>(assetgen::TStaticMapBuilder::shapeImage(6, 6, QRect(0, 0, 3, 6)))));
    return pStatic;
}

class CyclopediaMapClicksTest : public cyclopediatabstest::TCyclopediaTabFixture
{
protected:
    void SetUp() override
    {
        m_pMouse->registerControlScheme(1, zarno::input::classicMouseControlScheme());
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_pMarkers->setMarker({ Well, 3, QStringLiteral("Well"), {} });
        m_Tab.setCyclopediaMapStaticDataStorage(m_pStaticData);
        m_Tab.setMinimapMarkerStorage(m_pMarkers);
        m_Tab.connectToGameSession(m_pMapSession);
        m_Map.setCyclopediaMapStaticData(m_pStaticData);
        m_Map.setSize(QSizeF(320, 240));
        m_Tab.setMinimapRendererQuickItem(&m_Map);
        QObject::connect(&m_Tab, &TCyclopediaMapDialogController::publishGameAction, &m_Tab,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        // The map opens on the player; then a field is 32 pixels wide.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return camera()->coordinateAtViewPoint(QPoint(160, 120)) == TWorldMapCoordinate(32000, 31000, 7); }));
        camera()->setScaleFactorAroundViewPoint(1.0F);
        camera()->updateMatrices();
        // Every marker symbol shown, as the map's marker filter allows.
        QList<bool> AllSymbols;
        for (int Symbol = 0; Symbol < zarno::minimap::TMinimapRenderInfoStorage::MarkerFilterSize; ++Symbol)
            AllSymbols.append(true);
        m_Map.renderInfoStorage()->setMinimapMarkersFilter(AllSymbols);
        m_Map.renderInfoStorage()->onCameraViewportChanged();
    }
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    std::shared_ptr<zarno::renderer::TWorldMapCamera> camera() { return m_Map.camera()->camera(); }
    // A pixel of the view that shows the field, on the camera's floor.
    std::optional<QPoint> pixelOf(const TWorldMapCoordinate& Field)
    {
        for (int Y = 2; Y < 240; Y += 4) {
            for (int X = 2; X < 320; X += 4) {
                if (camera()->coordinateAtViewPoint(QPoint(X, Y)) == Field)
                    return QPoint(X, Y);
            }
        }
        return std::nullopt;
    }
    void useFloor(int Floor)
    {
        camera()->changeLayerWithIsometricProjection(Floor);
        camera()->updateMatrices();
        // Every marker symbol shown, as the map's marker filter allows.
        QList<bool> AllSymbols;
        for (int Symbol = 0; Symbol < zarno::minimap::TMinimapRenderInfoStorage::MarkerFilterSize; ++Symbol)
            AllSymbols.append(true);
        m_Map.renderInfoStorage()->setMinimapMarkersFilter(AllSymbols);
        m_Map.renderInfoStorage()->onCameraViewportChanged();
    }

    const TWorldMapCoordinate Well { 32002, 31000, 7 };
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkers
        = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData = mapClicksStaticData(m_pMarkers);
    std::shared_ptr<TItemsAndMapTestSession> m_pMapSession = std::make_shared<TItemsAndMapTestSession>();
    TCyclopediaMapDialogController m_Tab { m_pMouse, &m_Engine, m_Window.contentItem() };
    zarno::qmlcomponents::TMinimapRendererQuickItem m_Map;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

// A plain left click finds the subarea through the ground floor: above it the field the projection lays over the
// ground field, below the ground floor nothing.
TEST_F(CyclopediaMapClicksTest, APlainClickSelectsTheSubareaOfTheGroundFieldBelow)
{
    struct TRow
    {
        const char* pName;
        int floor;
        TWorldMapCoordinate ground;
        bool selects;
    };
    const TRow Rows[] = {
        { "ground floor, inside the shape", 7, { 32000, 31001, 7 }, true },
        { "ground floor, in the shape's clear half", 7, { 32001, 31001, 7 }, false },
        { "one floor up", 6, { 32000, 31001, 7 }, true },
        { "four floors up", 3, { 31999, 30999, 7 }, true },
        { "four floors up, over the clear half", 3, { 32002, 30999, 7 }, false },
        { "below the ground floor", 8, { 32000, 31001, 7 }, false },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        useFloor(Row.floor);
        // The field on the camera's floor that the projection lays over the ground field.
        const int Up = 7 - Row.floor;
        const TWorldMapCoordinate Field(Row.ground.x + Up, Row.ground.y + Up, Row.floor);
        const auto Pixel = pixelOf(Field);
        ASSERT_TRUE(Pixel.has_value());
        m_Published.clear();
        m_Tab.onClickAtPixelCoordinate(Pixel->x(), Pixel->y(), Qt::LeftButton, Qt::NoModifier);
        if (!Row.selects) {
            EXPECT_TRUE(m_Published.empty());
            continue;
        }
        ASSERT_EQ(m_Published.size(), 1u);
        const auto pItem = std::dynamic_pointer_cast<zarno::input::TGameActionCyclopediaMapSelectionItem>(m_Published[0]);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->coordinate(), Row.ground);
        const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&pItem->areaData());
        ASSERT_NE(pSubarea, nullptr);
        EXPECT_EQ(pSubarea->m_SubareaId, 11);
        // Back through the game-action routing it selects the subarea.
        m_Tab.handleGameAction(pItem);
        ASSERT_NE(m_Tab.selectedItem(), nullptr);
        EXPECT_EQ(m_Tab.selectedItem()->property("subAreaName").toString(), QStringLiteral("Old Orchard"));
    }
}

// A right click on a marker offers editing it and then deleting it; beside it only a new marker. Nothing is published.
TEST_F(CyclopediaMapClicksTest, ARightClickOnAMarkerOffersEditThenDelete)
{
    struct TRow
    {
        const char* pName;
        TWorldMapCoordinate field;
        QStringList menu;
    };
    const TRow Rows[] = {
        { "on the marker", Well, { qtTrId("context_edit_mark"), qtTrId("context_delete_mark") } },
        { "two fields south", { Well.x, Well.y + 2, 7 }, { qtTrId("context_create_mark") } },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        const auto Pixel = pixelOf(Row.field);
        ASSERT_TRUE(Pixel.has_value());
        m_pMenu->clearEntries();
        m_Tab.onClickAtPixelCoordinate(Pixel->x(), Pixel->y(), Qt::RightButton, Qt::NoModifier);
        EXPECT_EQ(gamewindowtest::menuEntryTexts(*m_pMenu), Row.menu);
    }
    EXPECT_TRUE(m_Published.empty());
}

} // namespace
