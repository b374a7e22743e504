/*
 * Rebuilds a whole tree of draw commands on each update from the lists the render info storage
 * returns. The background comes first in view pixels, then a camera command with the map layers
 * and the pulsing zones in subfields, and at the end the icons, again in view pixels so that
 * zooming does not resize them. Later children cover earlier ones, so the order in which they are
 * added matters. The finished tree is handed out through drawCommand() and replaced by the next
 * update.
 */
#include "cyclopedia/map/TMinimapRendererScenegraphDrawCommandProvider.h"

#include "cyclopedia/map/MinimapIconSprites.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "qmlcomponents/services/HighlightPulse.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TResourceSpritesManager.h"

#include <QColor>

#include <array>
#include <stdexcept>

namespace zarno::minimap {

namespace {

using zarno::renderer::TScenegraphDrawCommandWithChilds;
using zarno::renderer::TSpriteScenegraphDrawCommand;
using zarno::worldmap::TWorldMapArea;

constexpr int LARGE_MAP_SUBFIELDS = 32;
constexpr int LARGE_MAP_SURFACE = 7;
constexpr int LARGE_MAP_FLOORS = 16;
// Satellite, minimap, the player's own tiles, and the end of the list.
constexpr int LARGE_MAP_SATELLITE = 0;
constexpr int LARGE_MAP_MINIMAP = 1;
constexpr int LARGE_MAP_LOCAL_MINIMAP = 2;
constexpr int LARGE_MAP_TILE_TYPES_END = 3;
// Equals 1 / 32, the inverse of LARGE_MAP_SUBFIELDS.
constexpr float LARGE_MAP_SHAPE_SCALE = 0.03125F;
constexpr float LARGE_MAP_OTHER_FLOOR_ICON_OPACITY = 0.4F;

QColor largeMapBackground(int TileType)
{
    switch (TileType) {
    case LARGE_MAP_SATELLITE:
        return QColor(39, 76, 165, 255);
    case LARGE_MAP_MINIMAP:
        return QColor(51, 102, 153, 255);
    // Only the end marker throws; LARGE_MAP_LOCAL_MINIMAP and other values get black.
    case LARGE_MAP_TILE_TYPES_END:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    default:
        return QColor(Qt::black);
    }
}

// The cuboid's place on the plane where floor z is shifted z fields to the south-east, in subfields.
QRect largeMapSubfieldRect(const TWorldMapArea& Cuboid)
{
    // A cuboid at (100, 200, 7) with an extent of 2 by 1 gives the rectangle at (3424, 6624) of
    // size 64 by 32.
    const auto& TopLeft = Cuboid.highestTopLeftCoordinate;
    return QRect((TopLeft.x + TopLeft.z) * LARGE_MAP_SUBFIELDS, (TopLeft.y + TopLeft.z) * LARGE_MAP_SUBFIELDS,
        Cuboid.extent.x * LARGE_MAP_SUBFIELDS, Cuboid.extent.y * LARGE_MAP_SUBFIELDS);
}

std::unique_ptr<zarno::sprites::ISpriteIdentifier> largeMapTileSprite(
    const zarno::worldmap::TGenericWorldMapAreaData& Item)
{
    if (const auto* pPicture = std::get_if<zarno::worldmap::TMapTileMapAreaData>(&Item)) {
        return std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(
            pPicture->m_ImageFileName, pPicture->m_ScaleFactor);
    }
    if (const auto* pTile = std::get_if<zarno::worldmap::TMinimapTileMapAreaData>(&Item)) {
        return std::make_unique<zarno::sprites::TMinimapTileSpritesheetIdentifier>(
            pTile->m_TilePosition, pTile->m_ImageKind, pTile->m_ScaleFactor);
    }
    return nullptr;
}

} // namespace

// The camera is read through the member, as the parameter has already been moved from. This needs
// m_pRenderInfoStorage to be declared before m_pCamera in the class.
TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage)
    : m_pRenderInfoStorage(std::move(pRenderInfoStorage))
    , m_pCamera(m_pRenderInfoStorage ? m_pRenderInfoStorage->m_pCamera : nullptr)
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

// Gives access to the owning pointer itself, so a caller that moves from it takes the tree away
// until the next update.
std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& TMinimapRendererScenegraphDrawCommandProvider::drawCommand()
{
    return m_pRootCommand;
}

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    if (!m_pRenderInfoStorage || !m_pCamera) {
        return;
    }
    TMinimapRenderInfoStorage& Storage = *m_pRenderInfoStorage;
    const int Floor = m_pCamera->topLeft().z;
    const bool Surface = Floor <= LARGE_MAP_SURFACE;
    const bool StaticPictures = Storage.m_TileType == LARGE_MAP_SATELLITE || Storage.m_TileType == LARGE_MAP_MINIMAP;
    // Above ground the static pictures show every floor down to the surface.
    const int LastFloor = Surface && StaticPictures ? LARGE_MAP_SURFACE : Floor;
    // Counts the floors from the camera's down to the surface: floor 5 asks for 3 (5, 6 and 7),
    // floor 7 for 1. Underground only the camera's floor gets a layer, so tiles of the second
    // floor asked for are dropped below.
    const int Floors = Surface ? LARGE_MAP_SURFACE + 1 - Floor : 2;
    const QMatrix4x4 Matrix = m_pCamera->matrix();
    const TWorldMapArea CameraCuboid = m_pCamera->visibleCuboid();

    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    TScenegraphDrawCommandWithChilds& Root = *pRoot;
    // The reference stays valid after the move, since only ownership changes hands. The tree of
    // the previous update is destroyed here.
    m_pRootCommand = std::move(pRoot);
    const QColor Background = largeMapBackground(Storage.m_TileType);

    Root.addChild(std::make_unique<zarno::renderer::TColoredRectangleScenegraphDrawCommand>(
        Background, QRect(0, 0, m_pCamera->width(), m_pCamera->height())));
    auto pCamera = zarno::renderer::makeCameraScenegraphDrawCommand(Matrix);
    auto pFloorGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
    // The opacity is read once per update, so the pulse advances only when this method runs again.
    auto pZoneOpacity
        = std::make_unique<zarno::renderer::TOpacityScenegraphDrawCommand>(zarno::qmlcomponents::highlightPulse());
    auto pIconGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();

    // Deeper floors first, the camera's floor last.
    std::array<TScenegraphDrawCommandWithChilds*, LARGE_MAP_FLOORS> Layers {};
    // On floor 5 with static pictures this adds the layers 7, 6 and 5 in that order; the other
    // array entries stay null. The array's plain pointers remain valid because the floor group
    // owns the layers.
    for (int Layer = LARGE_MAP_FLOORS - 1; Layer >= 0; --Layer) {
        if (Layer >= Floor && Layer <= LastFloor) {
            auto pLayer = std::make_unique<TScenegraphDrawCommandWithChilds>();
            Layers[Layer] = pLayer.get();
            pFloorGroup->addChild(std::move(pLayer));
        }
    }

    for (const auto& Tile : Storage.getTileRenderInfos(Floors)) {
        const int TileFloor = Tile.first.highestTopLeftCoordinate.z;
        auto pSprite = largeMapTileSprite(Tile.second);
        // The range test has to precede the array access. A null layer means the floor is not
        // shown in this view.
        if (!pSprite || TileFloor < 0 || TileFloor >= LARGE_MAP_FLOORS || Layers[TileFloor] == nullptr) {
            continue;
        }
        Layers[TileFloor]->addChild(
            std::make_unique<TSpriteScenegraphDrawCommand>(std::move(pSprite), largeMapSubfieldRect(Tile.first)));
    }

    // Runs after the tiles, because a shade must be the last child of its layer to cover it.
    if (m_LevelSeparator > 0.0F && Surface) {
        QColor Shade(0, 0, 0);
        Shade.setAlphaF(m_LevelSeparator);
        const auto& TopLeft = CameraCuboid.highestTopLeftCoordinate;
        // All floors share one plane, so a single rectangle serves every layer; its size exceeds
        // the view's by 8 fields each way.
        const QRect Cover((TopLeft.x + TopLeft.z) * LARGE_MAP_SUBFIELDS, (TopLeft.y + TopLeft.z) * LARGE_MAP_SUBFIELDS,
            (CameraCuboid.extent.x + 8) * LARGE_MAP_SUBFIELDS, (CameraCuboid.extent.y + 8) * LARGE_MAP_SUBFIELDS);
        // One shade per lower floor: drawn over everything deeper, a floor ends up covered by its own shade and
        // by that of every floor between it and the camera's.
        for (int Layer = LastFloor; Layer > Floor; --Layer) {
            // With a separator of 0.2 and the camera on floor 5, floor 6 keeps 80 percent of its
            // brightness and floor 7, under two shades, 64 percent.
            if (Layers[Layer] != nullptr) {
                Layers[Layer]->addChild(
                    std::make_unique<zarno::renderer::TColoredRectangleScenegraphDrawCommand>(Shade, Cover));
            }
        }
    }

    if (m_ShowZones) {
        auto pZoneGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
        const auto Zones = Storage.getZoneRenderInfos();
        // Pulsing zones keep asking for frames.
        pZoneOpacity->setIncomplete(!Zones.empty());
        for (const auto& Zone : Zones) {
            const auto* pSubarea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&Zone.second);
            if (pSubarea == nullptr) {
                continue;
            }
            auto pShape = std::make_unique<zarno::sprites::TEffectWrapperSpritesheetIdentifier>(
                std::make_unique<zarno::sprites::TAssetSpritesheetIdentifier>(
                    pSubarea->m_ShapeImageFileName, LARGE_MAP_SHAPE_SCALE),
                1, QColor(255, 225, 55, 255));
            const QRect Area = largeMapSubfieldRect(Zone.first);
            auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(std::move(pShape),
                QRect(Area.topLeft(), QPoint(Area.left() + Area.width() - 1, Area.top() + Area.height() - 1)));
            pCommand->setSmooth(true);
            pZoneGroup->addChild(std::move(pCommand));
        }
        pZoneOpacity->addChild(std::move(pZoneGroup));
    }

    if (const zarno::sprites::TResourceSpritesManager* pSprites = Storage.m_pResourceSpritesManager) {
        for (const auto& Icon : Storage.getIconRenderInfos()) {
            const TMinimapIconSprite Sprite = minimapIconSpriteOf(Icon.second);
            const int Side = minimapIconSide(pSprites, Sprite);
            // Entries without a usable sprite are left out before the kind is used for the lookup.
            if (Sprite.m_Kind < 0 || Side <= 0) {
                continue;
            }
            const auto& Field = Icon.first.highestTopLeftCoordinate;
            // Same calculation as in the storage's hit index; both must change together, or clicks
            // would miss the icons.
            const QPoint Centre = Matrix.map(QPoint((Field.x + Field.z) * LARGE_MAP_SUBFIELDS + LARGE_MAP_SUBFIELDS / 2,
                (Field.y + Field.z) * LARGE_MAP_SUBFIELDS + LARGE_MAP_SUBFIELDS / 2));
            // The symbols lie side by side in one picture: symbol 3 with a side of 11 is cut out
            // at x 33.
            auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(
                std::make_unique<zarno::sprites::TImageResourceSpriteIdentifier>(
                    pSprites->entry(Sprite.m_Kind).path, QRect(Sprite.m_Symbol * Side, 0, Side, Side)),
                QRect(Centre.x() - Side / 2, Centre.y() - Side / 2, Side, Side));
            // Icons on the camera's floor get full opacity. Others are drawn faint, and only when
            // both they and the camera are at or above the surface: a view from floor 6 skips an
            // icon on floor 9, and one from floor 9 skips floor 10.
            if (Field.z == Floor) {
                pIconGroup->addChild(std::move(pCommand));
            } else if (Field.z <= LARGE_MAP_SURFACE && Surface) {
                auto pFaded = std::make_unique<zarno::renderer::TOpacityScenegraphDrawCommand>(
                    LARGE_MAP_OTHER_FLOOR_ICON_OPACITY);
                pFaded->addChild(std::move(pCommand));
                pIconGroup->addChild(std::move(pFaded));
            }
        }
    }

    // Zones go over the map layers, and the icon group comes last so that neither map nor zones
    // cover it.
    pCamera->addChild(std::move(pFloorGroup));
    pCamera->addChild(std::move(pZoneOpacity));
    Root.addChild(std::move(pCamera));
    Root.addChild(std::move(pIconGroup));
}

} // namespace zarno::minimap
