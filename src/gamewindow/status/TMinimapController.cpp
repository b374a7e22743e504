/*
 * Turns buttons, drags, clicks and game actions into changes of one visible area and pushes the
 * result to the minimap item, the marker overlay and the cursor. The render provider, the marker
 * overlay and this controller share that area object, so whoever changes it here must call
 * onMinimapDataChanged afterwards to bring the views in line. The panel and the tile storage may
 * come in either order: whichever arrives second causes the render provider to be handed to the
 * item. Clicks are resolved to game actions, which are either published by signal or offered in a
 * context menu.
 */
#include "gamewindow/status/TMinimapController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapGameActionProvider.h"
#include "gamewindow/status/TMinimapMarkerOverlayController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <cmath>
#include <exception>
#include <limits>

namespace zarno::gamewindow {

namespace {

// Centre given to the visible area at construction, before a player position is known.
const zarno::worldmap::TWorldMapCoordinate MinimapStartCentre(32369, 32215, 7);
constexpr int MinimapInteractionContext = 6;
constexpr float CyclopediaMapScale = 0.0625F;
constexpr int MinimapTileSideInFields = 256;
constexpr float PixelsPerScrollStep = 12.0F;

// Halves away from zero, in 32-bit floats.
int roundMinimapFloat(float Value)
{
    // 2.5 becomes 3 and -2.5 becomes -3, so equal movements in opposite directions cancel out.
    return static_cast<int>(std::lround(Value));
}

} // namespace

// The visible area exists from here on, which is why the other methods use it without a null
// check.
TMinimapController::TMinimapController(
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper)
    : m_pMouseInputToGameActionMapper(pMouseInputToGameActionMapper)
    , m_pVisibleArea(std::make_shared<zarno::minimap::TMinimapVisibleArea>())
    , m_pGameActionProvider(std::make_shared<zarno::minimap::TMinimapGameActionProvider>())
    , m_RoseClickX(std::numeric_limits<double>::quiet_NaN())
    , m_RoseClickY(std::numeric_limits<double>::quiet_NaN())
{
    m_pVisibleArea->setCenterCoordinate(MinimapStartCentre);
}

TMinimapController::~TMinimapController()
{
    m_pMarkerOverlayController.reset();
    m_MinimapItemConnections.disconnectAll();
}

// Gives null for a missing item or one of another type, as qobject_cast does. Callers either test
// the result or have checked m_pMinimapItem first.
zarno::minimap::TMinimapQuickItem* TMinimapController::minimapItem() const
{
    return qobject_cast<zarno::minimap::TMinimapQuickItem*>(m_pMinimapItem.data());
}

// Drops all references to the previous panel before looking up the new one, so size changes of an
// old item no longer reach this controller. A null panel ends after that clean-up.
void TMinimapController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pPanelQuickItem);
    m_MinimapItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    if (pPanelQuickItem == nullptr) {
        return;
    }
    QQuickItem* pMinimap = zarno::qmlcomponents::findDescendantItem(pPanelQuickItem, QStringLiteral("minimap"));
    m_pMinimapItem = qobject_cast<zarno::minimap::TMinimapQuickItem*>(pMinimap);
    m_pTimeDisplayItem = zarno::qmlcomponents::findDescendantItem(pPanelQuickItem, QStringLiteral("timedisplay"));
    if (m_pMinimapItem) {
        m_MinimapItemConnections.add(connect(m_pMinimapItem.data(), &QQuickItem::widthChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_MinimapItemConnections.add(connect(m_pMinimapItem.data(), &QQuickItem::heightChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        // The render provider exists only once a tile storage has been set. If it is still
        // missing, setMinimapStorages hands it to the item later.
        if (m_pRenderProvider) {
            minimapItem()->setProviders(m_pRenderProvider, m_pVisibleArea);
        }
        setViewportFromMinimapItem();
    }
    onMinimapDataChanged();
}

// Lets go of everything that refers to items inside the panel before the base class takes its
// turn.
void TMinimapController::destroyPanelItem()
{
    m_MinimapItemConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pTimeDisplayItem = nullptr;
    m_pMarkerOverlayController.reset();
    TSidebarPanelControllerBase::destroyPanelItem();
}

// With a session it connects the ambient light and the player creature; with an empty pointer it
// saves the tiles and forgets the player. Connections to the previous session are cut first in
// both cases, and the visible area is told last.
void TMinimapController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pAmbientLightStorage.reset();
    if (pGameSession) {
        m_pAmbientLightStorage = pGameSession->getAmbientLightStorage();
        if (m_pAmbientLightStorage) {
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                &zarno::worldmap::TAmbientLightStorage::normalizedZarnoTimeOfDayWasChanged, this,
                &TMinimapController::updateTimeDisplay));
            m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
                &zarno::worldmap::TAmbientLightStorage::interpolatedZarnoTimeOfDayChanged, this,
                &TMinimapController::updateTimeDisplay));
        }
        m_pPlayerCreature = pGameSession->getPlayerCreature().lock();
        if (m_pPlayerCreature) {
            connectPlayerCreature();
        } else {
            // The player creature may not exist yet when the session is set. This handler then
            // picks it up as soon as the session reports it, and the position connection is made
            // at that point instead.
            m_SessionConnections.add(connect(pGameSession.get(),
                &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                [this](std::weak_ptr<zarno::creatures::TCreature> pPlayer) {
                    m_pPlayerCreature = pPlayer.lock();
                    if (m_pPlayerCreature) {
                        connectPlayerCreature();
                    }
                }));
        }
    } else {
        // Written only when the session goes, that is, for an empty pointer.
        if (m_pTileStorage) {
            m_pTileStorage->saveAllTilesToDisk();
        }
        m_pPlayerCreature.reset();
    }
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions;
    if (pGameSession) {
        if (const auto pConfiguration = pGameSession->getCharacterConfigurationManager()) {
            pSidebarOptions = pConfiguration->getSidebarOptions();
        }
    }
    // Both pointers are moved away here, so pGameSession must not be used after this line.
    m_pVisibleArea->setGameSession(std::move(pGameSession), std::move(pSidebarOptions));
}

// Needs m_pPlayerCreature to be set; both callers check it. The connection joins the session's
// list, so the next setGameSession cuts it.
void TMinimapController::connectPlayerCreature()
{
    // Queued: the refresh for a move runs after the move has finished everywhere else.
    m_SessionConnections.add(connect(m_pPlayerCreature.get(), &zarno::creatures::TCreature::positionWasUpdated, this,
        &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
}

void TMinimapController::setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_StorageConnections.disconnectAll();
    if (pMinimapTileStorage) {
        m_pTileStorage = std::move(pMinimapTileStorage);
        // A provider is bound to one storage, so a new storage needs a new provider, and an item
        // that already exists must be given it at once.
        m_pRenderProvider = std::make_shared<zarno::minimap::TMinimapRenderProvider>(m_pVisibleArea, m_pTileStorage);
        if (auto* pItem = minimapItem()) {
            pItem->setProviders(m_pRenderProvider, m_pVisibleArea);
        }
        m_StorageConnections.add(connect(m_pTileStorage.get(), &zarno::minimap::TMinimapTileStorage::minimapTileChanged,
            this, &TMinimapController::onMinimapDataChanged));
        // The corners are read when the signal arrives, so the reload covers the area shown at
        // that moment and not the one shown when the connection was made.
        m_StorageConnections.add(
            connect(m_pTileStorage.get(), &zarno::minimap::TMinimapTileStorage::reloadVisibleMinimap, this, [this]() {
                if (m_pTileStorage) {
                    m_pTileStorage->reloadTilesInArea(
                        m_pVisibleArea->getOriginCoordinate(), m_pVisibleArea->getBottomRightCoordinate());
                }
            }));
    }
    if (pMinimapMarkerStorage) {
        m_pMarkerStorage = std::move(pMinimapMarkerStorage);
        m_pMarkerRenderProvider
            = std::make_shared<zarno::minimap::TMinimapMarkerRenderProvider>(m_pVisibleArea, m_pMarkerStorage);
        // Uses the marker render provider created just above, so it has to come after it.
        createMarkerOverlay();
        m_StorageConnections.add(connect(m_pMarkerStorage.get(), &zarno::minimap::TMinimapMarkerStorage::markersChanged,
            this, &TMinimapController::onMinimapDataChanged));
    }
    m_pStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
    setViewportFromMinimapItem();
    onMinimapDataChanged();
    onMinimapDataChanged();
}

// Looks for the overlay item in the current panel and passes null on if there is no panel. After a
// failure the controller member is empty, a state that onMinimapDataChanged checks for.
void TMinimapController::createMarkerOverlay()
{
    QQuickItem* pOverlay = panelQuickItem() != nullptr
        ? zarno::qmlcomponents::findDescendantItem(panelQuickItem(), QStringLiteral("minimapMarkerOverlay"))
        : nullptr;
    try {
        m_pMarkerOverlayController = std::make_shared<zarno::minimap::TMinimapMarkerOverlayController>(
            pOverlay, m_pMarkerRenderProvider, m_pVisibleArea);
    } catch (const std::exception& Error) {
        // This runs inside the client's assembly: the panel goes on without markers.
        qCCritical(lcGamewindow) << "The minimap shows no markers, its marker component failed:" << Error.what();
        // When construction throws, the assignment above has not happened and the member still
        // holds any earlier overlay, so it is dropped here.
        m_pMarkerOverlayController.reset();
    }
}

// Fractions of a pixel are cut off: an item of 106.8 by 109.5 gives a viewport of 106 by 109.
// Without an item the last size stays in force.
void TMinimapController::setViewportFromMinimapItem()
{
    if (m_pMinimapItem) {
        m_pVisibleArea->setViewportSize(
            static_cast<int>(m_pMinimapItem->width()), static_cast<int>(m_pMinimapItem->height()));
    }
}

int TMinimapController::currentLayer() const
{
    return m_pVisibleArea->getFloor();
}

void TMinimapController::setCurrentLayer(int Value)
{
    // Every refresh emits currentLayerChanged, so a view that writes the value back would start
    // another refresh without this check.
    if (Value == m_pVisibleArea->getFloor()) {
        return;
    }
    m_pVisibleArea->setFloor(Value);
    onMinimapDataChanged();
}

// Converts a fixed distance on the screen into map fields, so a step looks about equally long at
// different zoom levels. With a scale factor of 2 it is 6 fields, with 0.5 it is 24, and with 8
// the quotient 1.5 is rounded to 2.
int TMinimapController::scrollStep() const
{
    return roundMinimapFloat(PixelsPerScrollStep / m_pVisibleArea->getScaleFactor());
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    setViewportFromMinimapItem();
    onMinimapDataChanged();
}

// Brings the centre back to the player on a move, even if the user had scrolled away or changed
// the floor in the meantime.
void TMinimapController::onPlayerPositionChanged(zarno::worldmap::TWorldMapCoordinate Position)
{
    // The call is queued and can still arrive after the session has gone, so the player creature
    // is tested first.
    if (!m_pPlayerCreature || Position == m_pVisibleArea->getCenterCoordinate()) {
        return;
    }
    m_PlayerPosition = Position;
    m_pVisibleArea->setCenterCoordinate(Position);
    onMinimapDataChanged();
}

// The common last step after a change of area, tiles, markers or item size. Each part is optional:
// without a storage, item or overlay its step is left out and the rest still runs.
void TMinimapController::onMinimapDataChanged()
{
    // The storage learns the new area first, because its tiles are read further down for the
    // crosshair.
    if (m_pTileStorage) {
        m_pTileStorage->updateVisibleArea(m_pVisibleArea->getTopLeftCoordinate(), m_pVisibleArea->getExtent());
    }
    bool CrosshairVisible = false;
    if (m_pPlayerCreature) {
        m_PlayerPosition = m_pPlayerCreature->getPosition();
        // The crosshair shows only while the displayed floor is the player's own. Looking at floor
        // 6 while the player stands on 7 hides it.
        CrosshairVisible = m_pVisibleArea->getTopLeftCoordinate().z == m_PlayerPosition.z;
    }
    if (m_pMinimapItem) {
        if (CrosshairVisible) {
            const QPoint Point = m_pVisibleArea->worldToScreenPosition(m_PlayerPosition.x, m_PlayerPosition.y);
            m_pMinimapItem->setProperty("crosshairX", Point.x());
            m_pMinimapItem->setProperty("crosshairY", Point.y());
            bool Dark = false;
            if (m_pTileStorage) {
                // Tiles are keyed by their top left field. Integer division cuts off the rest: for
                // x 32369, 32369 / 256 is 126 and the key is 32256; for y 32215 it is 125 and
                // 32000. The floor is taken over unchanged.
                const zarno::worldmap::TWorldMapCoordinate TileId(
                    m_PlayerPosition.x / MinimapTileSideInFields * MinimapTileSideInFields,
                    m_PlayerPosition.y / MinimapTileSideInFields * MinimapTileSideInFields, m_PlayerPosition.z);
                const auto& Tiles = m_pTileStorage->getTiles();
                const auto Found = Tiles.find(TileId);
                // The colour under the player decides: a blue part of 255 asks for the dark
                // crosshair. A tile that is absent or empty counts as not dark.
                Dark = Found != Tiles.end() && Found->second
                    && Found->second->getColor(m_PlayerPosition).blue() == 255;
            }
            m_pMinimapItem->setProperty("crosshairIsDark", Dark);
        }
        // Set after position and colour, so a crosshair that appears again does not show up first
        // at its old place.
        m_pMinimapItem->setProperty("crosshairVisible", CrosshairVisible);
        m_pMinimapItem->update();
    }
    if (m_pMarkerOverlayController) {
        m_pMarkerOverlayController->refresh();
    }
    // The pointer may be still, but the map under it may have moved, so the action below it has to
    // be found again.
    updateMouseCursor();
    Q_EMIT currentLayerChanged();
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_pVisibleArea->zoomOut();
    onMinimapDataChanged();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_pVisibleArea->zoomIn();
    onMinimapDataChanged();
}

void TMinimapController::onCyclopediaMapButtonClicked()
{
    std::shared_ptr<zarno::input::IGameAction> pAction;
    // The position is fetched from the creature, since the stored copy is renewed only on a
    // refresh and may lag behind. Without a player the action names just the map tab, with no
    // position or scale.
    if (m_pPlayerCreature) {
        m_PlayerPosition = m_pPlayerCreature->getPosition();
        pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
            zarno::input::ECyclopediaTab::Map, 0, m_PlayerPosition, CyclopediaMapScale);
    } else {
        pAction = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Map);
    }
    Q_EMIT publishGameAction(pAction);
}

void TMinimapController::onMoveUpButtonClicked()
{
    // Floor numbers fall on the way up: from 7, one floor up is 6.
    m_pVisibleArea->changeFloor(-1);
    onMinimapDataChanged();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_pVisibleArea->changeFloor(+1);
    onMinimapDataChanged();
}

// Does nothing without a player. The comparison includes the floor, so a map on the right spot but
// the wrong floor is still moved; the refresh runs even if the centre already fits.
void TMinimapController::onCenterButtonClicked()
{
    if (!m_pPlayerCreature) {
        return;
    }
    m_PlayerPosition = m_pPlayerCreature->getPosition();
    if (!(m_PlayerPosition == m_pVisibleArea->getCenterCoordinate())) {
        m_pVisibleArea->setCenterCoordinate(m_PlayerPosition);
    }
    onMinimapDataChanged();
}

void TMinimapController::emulateClickOnAutomapRose()
{
    // Nothing sets the position yet: while it is not a number this only refreshes.
    if (!std::isnan(m_RoseClickX) && !std::isnan(m_RoseClickY)) {
        // Maps a position from 0 to 1 onto -1 to 1, with the middle of the rose at 0. A click at
        // 0.6, 0.5 gives 0.2, 0 and lies inside the radius of 0.33, so it centres the map.
        const double X = 2.0 * m_RoseClickX - 1.0;
        const double Y = 2.0 * m_RoseClickY - 1.0;
        if (std::sqrt(X * X + Y * Y) < 0.33) {
            onCenterButtonClicked();
        } else {
            // Splits each axis into three bands. A click at 0.2, 0.7 gives -1 and 1, which scrolls
            // one step to the west and one to the south.
            const auto offset = [](double Value) { return Value >= 0.66 ? 1 : (Value <= 0.33 ? -1 : 0); };
            m_pVisibleArea->scrollHorizontally(offset(m_RoseClickX) * scrollStep());
            m_pVisibleArea->scrollVertically(offset(m_RoseClickY) * scrollStep());
        }
    }
    onMinimapDataChanged();
}

// The offsets give the direction and the step gives the length. Offsets of 1 and -1 at a scale
// factor of 2 scroll 6 fields east and 6 north; two zeros mean the middle of the rose and centre
// on the player.
void TMinimapController::onMinimapRoseButtonClicked(int OffsetX, int OffsetY)
{
    if (OffsetX == 0 && OffsetY == 0) {
        onCenterButtonClicked();
    } else {
        const int Step = scrollStep();
        if (OffsetX != 0) {
            m_pVisibleArea->scrollHorizontally(OffsetX * Step);
        }
        if (OffsetY != 0) {
            m_pVisibleArea->scrollVertically(OffsetY * Step);
        }
    }
    onMinimapDataChanged();
}

// The area moves by whole fields, so the part lost in rounding is carried into the next call. At a
// scale factor of 4 a drag of one pixel is 0.25 fields and would round to 0 each time; with the
// remainder, four such calls move the map by exactly one field.
void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    const float Scale = m_pVisibleArea->getScaleFactor();
    const float FieldsX = static_cast<float>(DeltaX) / Scale + m_DragRemainderX;
    const float FieldsY = static_cast<float>(DeltaY) / Scale + m_DragRemainderY;
    const int RoundedX = roundMinimapFloat(FieldsX);
    const int RoundedY = roundMinimapFloat(FieldsY);
    // Rounding up leaves a negative remainder: 0.5 moves one field and carries -0.5, which the
    // next calls have to make up first.
    m_DragRemainderX = FieldsX - static_cast<float>(RoundedX);
    m_DragRemainderY = FieldsY - static_cast<float>(RoundedY);
    m_pVisibleArea->scrollHorizontally(RoundedX);
    m_pVisibleArea->scrollVertically(RoundedY);
    onMinimapDataChanged();
}

// Remembers the mouse position for later cursor updates, then collects the actions for the field
// under it. The type for creating a marker is passed along for the order of a possible context
// menu.
void TMinimapController::onMinimapClick(int X, int Y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    m_LastMouseX = X;
    m_LastMouseY = Y;
    const auto Coordinate = m_pVisibleArea->screenToWorldCoordinate(X, Y);
    resolveClick(m_pGameActionProvider->getGameActionsForCoordinate(Coordinate), TriggeringMouseButton, Modifiers,
        { zarno::input::TGameActionShowDialogCreateMinimapMarker::Type });
}

void TMinimapController::onMinimapMouseMoved(int X, int Y)
{
    m_LastMouseX = X;
    m_LastMouseY = Y;
    updateMouseCursor();
}

void TMinimapController::onMinimapMarkerClick(
    QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    const auto* pInfo = qobject_cast<const zarno::minimap::TMinimapMarkerQmlRenderInfo*>(pMinimapMarkerQmlRenderInfo);
    // An object of another type, or none, is ignored.
    if (pInfo == nullptr) {
        return;
    }
    resolveClick(m_pGameActionProvider->getGameActionsForMinimapMarker(pInfo->toMarker()), TriggeringMouseButton,
        Modifiers,
        { zarno::input::TGameActionShowDialogEditMinimapMarker::Type, zarno::input::TGameActionDeleteMinimapMarker::Type });
}

// The mapper picks the action that belongs to this button and these modifier keys. If it finds
// none, the click has no effect; an ordinary action is published for others to carry out.
void TMinimapController::resolveClick(const TGameActionList& Actions, int Button, Qt::KeyboardModifiers Modifiers,
    const std::vector<int>& PreferredTypes)
{
    if (!m_pMouseInputToGameActionMapper) {
        return;
    }
    const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
        MinimapInteractionContext, Button, static_cast<int>(Modifiers), Actions);
    if (!pAction) {
        return;
    }
    // The context menu action is not published but handled here, with the full list of actions as
    // its entries. PreferredTypes matters only on this path.
    if (pAction->type() == zarno::input::TGameActionContextMenu::Type) {
        const auto Ordered = orderGameActionsForContextMenu(Actions, PreferredTypes);
        const auto pMenu = TContextMenuController::instance();
        if (!Ordered.empty() && pMenu) {
            pMenu->showForGameActionProvider(Ordered, MinimapInteractionContext, m_pMouseInputToGameActionMapper);
        }
        return;
    }
    Q_EMIT publishGameAction(pAction);
}

void TMinimapController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Cases that break share the one refresh after the switch. The default returns before it, so
    // actions meant for others cause no redraw.
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_MinimapFloorUp:
        m_pVisibleArea->changeFloor(-1);
        break;
    case zarno::input::GAMEACTION_MinimapFloorDown:
        m_pVisibleArea->changeFloor(+1);
        break;
    case zarno::input::GAMEACTION_MinimapZoomIn:
        m_pVisibleArea->zoomIn();
        break;
    case zarno::input::GAMEACTION_MinimapZoomOut:
        m_pVisibleArea->zoomOut();
        break;
    case zarno::input::GAMEACTION_MinimapScrollNorth:
        // North and west are negative, south and east positive: at a scale factor of 2, north
        // scrolls by -6.
        m_pVisibleArea->scrollVertically(-scrollStep());
        break;
    case zarno::input::GAMEACTION_MinimapScrollEast:
        m_pVisibleArea->scrollHorizontally(scrollStep());
        break;
    case zarno::input::GAMEACTION_MinimapScrollSouth:
        m_pVisibleArea->scrollVertically(scrollStep());
        break;
    case zarno::input::GAMEACTION_MinimapScrollWest:
        m_pVisibleArea->scrollHorizontally(-scrollStep());
        break;
    case zarno::input::GAMEACTION_MinimapCenter: // centre on the player, refreshing by itself
        onCenterButtonClicked();
        return;
    default:
        return;
    }
    onMinimapDataChanged();
}

// Shows in advance what a left click at the last known mouse position would do, by asking the same
// mapper as resolveClick.
void TMinimapController::updateMouseCursor()
{
    const auto pCursor = TMouseCursorController::instance();
    if (!pCursor || !m_pMouseInputToGameActionMapper) {
        return;
    }
    // Asks for the keys held right now, since this also runs after refreshes that no mouse or key
    // event of the panel has caused.
    const auto Modifiers = QGuiApplication::queryKeyboardModifiers();
    TGameActionList Actions;
    const auto pDialogs = TDialogStackController::instance();
    // While a dialog is open the list stays empty, so the map offers the mapper no actions of its
    // own.
    if (!pDialogs || !pDialogs->isAnyDialogOpen()) {
        Actions = m_pGameActionProvider->getGameActionsForCoordinate(
            m_pVisibleArea->screenToWorldCoordinate(m_LastMouseX, m_LastMouseY));
    }
    const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
        MinimapInteractionContext, Qt::LeftButton, static_cast<int>(Modifiers), Actions);
    // Without a matching action the region goes back to the default cursor, which also clears one
    // set by an earlier call.
    const auto CursorType = pAction ? TMouseCursorController::mouseCursorTypeForGameAction(pAction)
                                    : TMouseCursorController::Default;
    pCursor->setRegionCursorType(TMouseCursorController::Minimap, CursorType);
}

// Serves both time signals of the ambient light storage. It does nothing until the panel has a
// time display, and it stores the value before emitting so that readers get the new time.
void TMinimapController::updateTimeDisplay()
{
    if (!m_pTimeDisplayItem || !m_pAmbientLightStorage) {
        return;
    }
    m_TimeOfDay = m_pAmbientLightStorage->interpolatedZarnoTimeOfDay();
    Q_EMIT timeOfDayChanged();
}

} // namespace zarno::gamewindow
