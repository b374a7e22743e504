/*
 * Connects the world map pane's QML items to a game session and turns mouse input on them into
 * published game actions. Clicks, drags, target selections and hovering share one path: a point of
 * the map item goes through the inverse camera matrix to a map pixel, for which the session's
 * provider lists actions, and one of them is picked. Drops use the same pixel to pick a
 * destination field. Until setGameSession supplies a camera and provider, those lookups yield
 * nothing and input has no effect. Before a frame, updateBeforeRenderFrame applies the scale,
 * refreshes the items and then derives cursor, highlights and lens help from the current mouse
 * position.
 */
#include "gamewindow/window/TMapWindowController.h"

#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/pointer/ResolveStackMoveAction.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowLenshelp.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/TWorldMapGameActionProvider.h"
#include "worldmap/TWorldMapPicker.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TCreatureHUDOverlayController.h"
#include "worldmap/overlays/TLightmapPaintedItem.h"
#include "worldmap/overlays/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/overlays/TSpeechBubbleOvelayQuickItem.h"
#include "worldmap/overlays/TWorldMapTutorialMarkerOverlayController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>
#include <exception>

namespace zarno::gamewindow {

namespace {

// Every lookup of the map window uses the table's general bindings.
constexpr int MapInteractionContext = 0;
// Compared with config::activeRenderer when the options are read; on a match the light map stays
// off whatever the user's option says.
constexpr int SoftwareRenderer = 3;
// Edge length of one map field in map pixels, before the camera's scale factor is applied.
constexpr int FieldPixels = 32;

// The map's right-click menu.
const std::vector<int> MapContextMenuOrder = { input::GAMEACTION_Look, input::GAMEACTION_InspectObject,
    input::GAMEACTION_OpenCyclopedia, input::GAMEACTION_Use, input::GAMEACTION_UseWith,
    input::GAMEACTION_OpenInNewWindow, input::GAMEACTION_Wrap, input::GAMEACTION_Unwrap, input::GAMEACTION_Rotate,
    input::GAMEACTION_ConfigureShowOffSocket, input::GAMEACTION_QuickLoot, input::GAMEACTION_GatherAll,
    input::GAMEACTION_BrowseField, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ReportMapBug,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_PlayerTradeItem, input::GAMEACTION_ContextMenuSeparator,
    input::GAMEACTION_AddToBlackWhitelist, input::GAMEACTION_RemoveFromBlackWhitelist,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_StartTalkingToNpc, input::GAMEACTION_Attack,
    input::GAMEACTION_StopAttack, input::GAMEACTION_Follow, input::GAMEACTION_StopFollow,
    input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_OpenMessageToChatChannel,
    input::GAMEACTION_InvitePlayerToPrivateChatChannel, input::GAMEACTION_AddNewVip, input::GAMEACTION_IgnoreName,
    input::GAMEACTION_UnignoreName, input::GAMEACTION_RecentlyTraded, input::GAMEACTION_InviteToParty,
    input::GAMEACTION_JoinParty, input::GAMEACTION_RevokePartyInvitation, input::GAMEACTION_PassPartyLeadership,
    input::GAMEACTION_JoinAggression, input::GAMEACTION_RequestOutfitsFromServer,
    input::GAMEACTION_BuyHirelingNameOrSexChange, input::GAMEACTION_MountPlayer, input::GAMEACTION_UnmountPlayer,
    input::GAMEACTION_OpenPreyDialog, input::GAMEACTION_SetSharedExperience, input::GAMEACTION_LeaveParty,
    input::GAMEACTION_InspectPlayer, input::GAMEACTION_AskToInspectPlayer, input::GAMEACTION_InviteToInspectPlayer,
    input::GAMEACTION_AllowInspectPlayer, input::GAMEACTION_RevokeInspectPlayer, input::GAMEACTION_ContextMenuSeparator,
    input::GAMEACTION_ReportName, input::GAMEACTION_ReportBot, input::GAMEACTION_ReportHireling,
    input::GAMEACTION_GetTextForReport, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_CopyCreatureName };

// Returns the first action that has both the type number and the C++ class asked for. Null entries
// are skipped, and an entry whose number matches but whose class does not is passed over instead
// of ending the search. Null means nothing matched, so callers have to test the result.
template <typename T> std::shared_ptr<T> firstOfType(const TMapWindowController::TGameActions& Actions, int Type)
{
    for (const auto& pAction : Actions) {
        if (pAction && pAction->type() == Type) {
            if (auto pTyped = std::dynamic_pointer_cast<T>(pAction)) {
                return pTyped;
            }
        }
    }
    return nullptr;
}

// Yields null both when no descendant has the name and when the one found is of another class,
// since qobject_cast gives null in either case. The items are therefore optional for the
// controller, and their users test them first.
template <typename T> T* childOfClass(QQuickItem* pRoot, const char* ObjectName)
{
    return qobject_cast<T*>(zarno::qmlcomponents::findDescendantItem(pRoot, QString::fromLatin1(ObjectName)));
}

} // namespace

// Looks the pane's items up by name, publishes the controller to the pane, reads the options and
// only then connects the signals. The session arrives separately through setGameSession, so right
// after construction there is no camera, picker or provider.
TMapWindowController::TMapWindowController(QQmlEngine* pQmlEngine, QQuickItem* pPaneItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    std::shared_ptr<zarno::qmlcomponents::TLenshelpManager> pLenshelpManager)
    : m_pQmlEngine(pQmlEngine)
    , m_pPaneItem(pPaneItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pLenshelpManager(std::move(pLenshelpManager))
{
    // The items belong to the QML scene. They are held in QPointers, which become null when an
    // item is destroyed, so the null tests in the later methods cover that case as well as a
    // failed lookup.
    m_pMapItem = zarno::qmlcomponents::findDescendantItem(pPaneItem, QStringLiteral("mapWindow"));
    m_pWorldMapItem = childOfClass<zarno::worldmap::TWorldMapQuickItem>(pPaneItem, "worldmap");
    m_pNumericalEffectOverlay
        = childOfClass<zarno::worldmap::TNumericalEffectOverlayQuickItem>(pPaneItem, "numericalEffectOverlay");
    m_pSpeechBubbleOverlay
        = childOfClass<zarno::worldmap::TSpeechBubbleOvelayQuickItem>(pPaneItem, "speechBubbleOvelay");
    m_pLightmapItem = childOfClass<zarno::worldmap::TLightmapPaintedItem>(pPaneItem, "lightmap");
    if (pPaneItem != nullptr) {
        // Makes the controller reachable from QML under this property name. Bindings evaluated at
        // this moment still see the default render options; the renderOptionsChanged signal from
        // the first option read below brings them up to date if the stored options differ.
        pPaneItem->setProperty("mapWindowController", QVariant::fromValue<QObject*>(this));
    }
    if (m_pSpeechBubbleOverlay != nullptr) {
        try {
            m_pSpeechBubbleOverlay->loadTemplate();
        } catch (const std::exception& Error) {
            // The overlay stays idle; the map works without speech bubbles.
            qCCritical(lcGamewindow) << "The speech bubbles of the map could not be prepared:" << Error.what();
        }
    }
    if (QQuickItem* pHudItem
        = zarno::qmlcomponents::findDescendantItem(pPaneItem, QStringLiteral("worldmapCreatureHUDOverlay"))) {
        // Created only if its item exists. Unlike the items themselves, this controller is owned
        // here through a shared pointer.
        m_pCreatureHUDOverlay = std::make_shared<zarno::worldmap::TCreatureHUDOverlayController>(pHudItem);
    }
    if (QQuickItem* pMarkerItem
        = zarno::qmlcomponents::findDescendantItem(pPaneItem, QStringLiteral("tutorialMarkerOverlay"))) {
        m_pTutorialMarkerOverlay
            = std::make_shared<zarno::worldmap::TWorldMapTutorialMarkerOverlayController>(pMarkerItem);
    }
    // Called once by hand, because the connection made next reports later changes only.
    onMapWindowControllerOptionsChanged();
    if (m_pClientOptions) {
        m_Connections.add(
            connect(m_pClientOptions.get(), &zarno::config::TClientOptions::mapWindowControllerOptionsChanged, this,
                &TMapWindowController::onMapWindowControllerOptionsChanged));
    }
    // Connected by name because these signals are not members of QQuickItem, the static type of
    // the map item. The signatures are matched at run time, so changing a name or parameter list
    // on one side makes the connection fail without a compile error.
    if (m_pMapItem != nullptr) {
        m_Connections.add(connect(m_pMapItem, SIGNAL(mapWindowClicked(int, int, int, int)), this,
            SLOT(onMapWindowClicked(int, int, int, int))));
        m_Connections.add(connect(m_pMapItem, SIGNAL(mapWindowStartDrag(int, int, QObject*)), this,
            SLOT(onMapWindowStartDrag(int, int, QObject*))));
        m_Connections.add(
            connect(m_pMapItem, SIGNAL(mapWindowDragDropped(int, int)), this, SLOT(onMapWindowDragDropped(int, int))));
        m_Connections.add(connect(
            m_pMapItem, SIGNAL(mapWindowTargetSelected(int, int)), this, SLOT(onMapWindowTargetSelected(int, int))));
        // A new height can go along with a new scale factor on the pane, so the camera is adjusted
        // and the creature displays are refreshed at once instead of at the next frame.
        m_Connections.add(connect(m_pMapItem, &QQuickItem::heightChanged, this, [this]() {
            try {
                applyScale(true);
            } catch (const std::exception& Error) {
                qCCritical(lcGamewindow) << "Scaling the map failed:" << Error.what();
            }
        }));
    }
    if (pPaneItem != nullptr) {
        m_Connections.add(connect(pPaneItem, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged())));
    }
}

TMapWindowController::~TMapWindowController()
{
    // Comes first so that the managed connections no longer call into this object while it is
    // being torn down.
    m_Connections.disconnectAll();
    // The pane can outlive this controller and may by now carry another one in the same property.
    // It is cleared only while it still points here; otherwise the successor would be cut off from
    // QML.
    if (m_pPaneItem != nullptr
        && m_pPaneItem->property("mapWindowController").value<QObject*>() == static_cast<QObject*>(this)) {
        m_pPaneItem->setProperty("mapWindowController", QVariant::fromValue<QObject*>(nullptr));
    }
}

// Hands the session to the overlays first and then replaces the map objects kept here. With an
// empty session those pointers become null, which is what makes the lookups, drops and highlights
// stop.
void TMapWindowController::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    m_pGameSession = pSession;
    // Each overlay may fail on its own; the map goes on without it.
    const auto guarded = [](const char* What, const std::function<void()>& Step) {
        // Catching inside each step lets the remaining overlays and the map objects below still
        // receive the new session after one of them throws.
        try {
            Step();
        } catch (const std::exception& Error) {
            qCCritical(lcGamewindow) << What << Error.what();
        }
    };
    if (m_pNumericalEffectOverlay != nullptr) {
        guarded("The numbers over the map could not take the session:",
            [&]() { m_pNumericalEffectOverlay->setGameSession(pSession); });
    }
    if (m_pSpeechBubbleOverlay != nullptr) {
        guarded("The speech bubbles could not take the session:",
            [&]() { m_pSpeechBubbleOverlay->setGameSession(pSession); });
    }
    if (m_pLightmapItem != nullptr) {
        guarded("The light map could not take the session:", [&]() { m_pLightmapItem->setGameSession(pSession); });
    }
    if (m_pCreatureHUDOverlay) {
        guarded("The creature displays could not take the session:",
            [&]() { m_pCreatureHUDOverlay->setGameSession(pSession); });
    }
    if (m_pTutorialMarkerOverlay) {
        guarded("The tutorial markers could not take the session:",
            [&]() { m_pTutorialMarkerOverlay->setGameSession(pSession); });
    }
    m_pViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    m_pRenderProvider = pSession ? pSession->getWorldMapRenderProvider() : nullptr;
    m_pGameActionProvider = pSession ? pSession->getWorldMapGameActionProvider() : nullptr;
    m_pPicker = pSession ? pSession->getWorldMapPicker() : nullptr;
    // The flag tells whether the last hover pass showed lens help. Clearing it means that no
    // closing action is published into the new session for help shown under the previous one.
    m_LenshelpShown = false;
    if (m_pWorldMapItem != nullptr) {
        // Has to follow the assignments above, because it passes on the freshly stored pointers.
        // For an empty session they are null, so the item lets go of the old sources too.
        m_pWorldMapItem->setSessionRenderSources(m_pViewport, m_pCamera, m_pRenderProvider);
        m_pWorldMapItem->update();
    }
}

// Common entry for clicks, the context menu, drags, target selection and hovering, so they agree
// on what lies under a point. An empty list stands for a missing provider or camera, or for a
// camera matrix that cannot be inverted.
TMapWindowController::TGameActions TMapWindowController::gameActionsAt(const QPointF& MapItemPoint) const
{
    QPoint Pixel;
    if (!m_pGameActionProvider || !mapPixelAt(MapItemPoint, Pixel)) {
        return {};
    }
    return m_pGameActionProvider->getGameActions(Pixel);
}

// Undoes the camera transformation to get from item coordinates back to map pixels. Pixel is
// written only on success, so callers must not use it after false; besides a missing camera, a
// matrix without an inverse also gives false.
bool TMapWindowController::mapPixelAt(const QPointF& MapItemPoint, QPoint& Pixel) const
{
    if (!m_pCamera) {
        return false;
    }
    bool Invertible = false;
    const QMatrix4x4 Inverse = m_pCamera->matrix().inverted(&Invertible);
    if (!Invertible) {
        return false;
    }
    const QPointF Mapped = Inverse.map(MapItemPoint);
    // Rounding down keeps pixels the same width on both sides of zero. A mapped x of -0.5 becomes
    // -1, whereas a plain cast would cut it to 0 and merge it with the range from 0 to 1.
    Pixel = QPoint(static_cast<int>(std::floor(Mapped.x())), static_cast<int>(std::floor(Mapped.y())));
    return true;
}

void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // Exceptions are caught in the slot because Qt does not support them passing through signal
    // delivery. The drag, drop and target slots follow the same pattern around their private
    // workers.
    try {
        click(MouseX, MouseY, MouseButtonRaw, KeyboardModifiersRaw);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "A click on the map failed:" << Error.what();
    }
}

// Chooses one action from those at the point, using the mouse table with the button and modifiers.
// Without a mapper or a matching binding the click does nothing.
void TMapWindowController::click(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pMouseInputToGameActionMapper) {
        return;
    }
    const TGameActions Actions = gameActionsAt(QPointF(MouseX, MouseY));
    const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
        MapInteractionContext, MouseButtonRaw, KeyboardModifiersRaw, Actions);
    if (!pAction) {
        return;
    }
    // The context menu action is a request to this controller and is not published. The menu is
    // opened here, and the entry chosen in it is a separate action.
    if (pAction->type() == input::GAMEACTION_ContextMenu) {
        showContextMenu(QPointF(MouseX, MouseY));
        return;
    }
    publish(pAction);
}

// Collects the actions at the point anew, since the click passes only the position, and arranges
// them by MapContextMenuOrder. If nothing is left to list, no menu is opened.
void TMapWindowController::showContextMenu(const QPointF& MapItemPoint)
{
    const TGameActionList Ordered = orderGameActionsForContextMenu(gameActionsAt(MapItemPoint), MapContextMenuOrder);
    const auto pMenu = TContextMenuController::instance();
    if (Ordered.empty() || !pMenu) {
        return;
    }
    pMenu->showForGameActionProvider(Ordered, MapInteractionContext, m_pMouseInputToGameActionMapper);
}

void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource)
{
    try {
        startDrag(ScaledMouseX, ScaledMouseY, pSource);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "A drag from the map failed:" << Error.what();
    }
}

// Starts a drag only if the actions at the point include an object move. That action becomes the
// payload, still waiting for the destination that drop() fills in.
void TMapWindowController::startDrag(int MouseX, int MouseY, QObject* pSource)
{
    TDragAndDropController* pDragAndDrop
        = m_pQmlEngine != nullptr ? TDragAndDropController::fromQmlContext(m_pQmlEngine->rootContext()) : nullptr;
    if (pDragAndDrop == nullptr) {
        return;
    }
    const auto pMove = firstOfType<zarno::input::TGameActionMoveObject>(
        gameActionsAt(QPointF(MouseX, MouseY)), zarno::input::TGameActionMoveObject::Type);
    if (!pMove) {
        return;
    }
    pDragAndDrop->startDrag(pSource, pMove);
}

void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    try {
        drop(MouseX, MouseY);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "A drop on the map failed:" << Error.what();
    }
}

// Completes the move begun by startDrag: takes the payload, finds the field under the mouse, sets
// it as destination and publishes the outcome. Nothing is published if any of these steps comes up
// empty.
void TMapWindowController::drop(int MouseX, int MouseY)
{
    TDragAndDropController* pDragAndDrop
        = m_pQmlEngine != nullptr ? TDragAndDropController::fromQmlContext(m_pQmlEngine->rootContext()) : nullptr;
    if (!m_pGameSession || pDragAndDrop == nullptr) {
        return;
    }
    // Without a payload there is nothing to move, for instance when startDrag found no move action
    // at its point.
    const auto pMove = pDragAndDrop->takeDraggedPayload();
    if (!pMove) {
        return;
    }
    QPoint Pixel;
    if (!m_pPicker || !mapPixelAt(QPointF(MouseX, MouseY), Pixel)) {
        return;
    }
    const zarno::worldmap::TWorldMapPicker::TPickResult Pick = m_pPicker->pick(Pixel.x(), Pixel.y());
    // Without a field under the point there is no destination: nothing moves, not even to 0, 0, 0.
    if (!Pick.found) {
        return;
    }
    // The destination is written into the payload object itself, so it must be set before the
    // action is resolved and published below.
    pMove->setDestinationLocationContext(
        std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Pick.coordinate));
    const bool MoveAllByDefault
        = option(static_cast<int>(zarno::config::EClientOption::dragAndDropDefaultActionIsMoveAll));
    // The move is not published as it stands: the modifiers held in the drag controller and the
    // user's move-all option first go into resolving how a stack is moved.
    publish(resolveStackMoveAction(pMove, pDragAndDrop->keyboardModifiers(), MoveAllByDefault));
}

void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    try {
        // Does not consult the mouse table: the target action is taken directly from the list, and
        // a point that offers none is ignored.
        const auto pSelected = firstOfType<zarno::input::TGameActionTargetSelected>(
            gameActionsAt(QPointF(MouseX, MouseY)), zarno::input::TGameActionTargetSelected::Type);
        if (pSelected) {
            publish(pSelected);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Selecting a target on the map failed:" << Error.what();
    }
}

// Reads the options into locals, compares them with the stored values and signals once for all
// four properties. Without client options the defaults from the header stay in force.
void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    try {
        if (!m_pClientOptions) {
            return;
        }
        using zarno::config::EClientOption;
        const bool ShowNumbers = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowTextualEffects);
        const bool EvenMultiples = m_pClientOptions->getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples);
        const auto Antialiasing = static_cast<EAntialiasingMode>(m_pClientOptions->getAntialiasingMode());
        // The software renderer draws no light map.
        const bool LightMap = m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled)
            && zarno::config::activeRenderer != SoftwareRenderer;
        // Leaves early if nothing relevant changed, so QML does not re-evaluate its bindings for
        // nothing.
        if (ShowNumbers == m_ShowNumericalEffects && EvenMultiples == m_MapWindowScaleOnlyByEvenMultiples
            && Antialiasing == m_AntialiasingMode && LightMap == m_UseLightMap) {
            return;
        }
        // All fields are stored before the signal, because the four properties share it and
        // bindings read them back while it is being emitted.
        m_ShowNumericalEffects = ShowNumbers;
        m_MapWindowScaleOnlyByEvenMultiples = EvenMultiples;
        m_AntialiasingMode = Antialiasing;
        m_UseLightMap = LightMap;
        Q_EMIT renderOptionsChanged();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Reading the map's render options failed:" << Error.what();
    }
}

// Relays the pane's value as a signal of this controller. A property that is missing or not
// convertible to a number is passed on as 0.
void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pPaneItem != nullptr) {
        Q_EMIT unusedWidthChanged(m_pPaneItem->property("unusedWidth").toInt());
    }
}

// Forwards game actions to the tutorial markers; the other overlays do not receive them from here.
void TMapWindowController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        if (m_pTutorialMarkerOverlay) {
            m_pTutorialMarkerOverlay->handleGameAction(std::move(pGameAction));
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The tutorial markers failed on a game action:" << Error.what();
    }
}

void TMapWindowController::onMapWindowEntered()
{
    // Makes the map a candidate for the top cursor region, which updateBeforeRenderFrame requires
    // before it gives hover feedback.
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->onEnterRegion(TMouseCursorController::MapWindow);
    }
}

void TMapWindowController::onMapWindowExited()
{
    try {
        if (const auto pCursor = TMouseCursorController::instance()) {
            pCursor->onExitRegion(TMouseCursorController::MapWindow);
            pCursor->updateCursor();
        }
        // Once the map is no longer the top region, the hover pass does not run and so cannot
        // remove its own highlights. They are cleared here, or the last object and field would
        // stay marked.
        if (m_pRenderProvider) {
            m_pRenderProvider->setHighlightedObject(nullptr);
            m_pRenderProvider->clearHighlightedField();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Leaving the map failed:" << Error.what();
    }
}

void TMapWindowController::refreshScale()
{
    applyScale(true);
}

// Copies the pane's scale factor to the camera when the two differ. The per-frame call passes
// false, as updateItems refreshes the creature displays shortly afterwards anyway; calls outside
// the frame pass true.
void TMapWindowController::applyScale(bool UpdateOverlay)
{
    if (m_pPaneItem == nullptr) {
        return;
    }
    const float Factor = static_cast<float>(m_pPaneItem->property("mapWindowScaleFactor").toReal());
    // A missing property reads as 0 and is rejected here, which leaves the camera's scale as it
    // was. The fuzzy comparison keeps the per-frame call from setting the same factor over and
    // over.
    if (m_pCamera && Factor > 0.0F && !qFuzzyCompare(Factor, m_pCamera->scaleFactor())) {
        m_pCamera->setScaleFactorAroundViewPoint(Factor);
    }
    if (UpdateOverlay && m_pCreatureHUDOverlay) {
        m_pCreatureHUDOverlay->update();
    }
}

// Runs once per frame, and the order matters: the scale goes first so that the item updates and
// the hover lookups work with the current camera matrix. An exception ends the remaining steps for
// this frame only; the next call starts afresh.
void TMapWindowController::updateBeforeRenderFrame()
{
    try {
        applyScale(false);
        if (m_UseLightMap) {
            placeLightMap();
        }
        updateItems();
        const auto pCursor = TMouseCursorController::instance();
        // Hover feedback is limited to the time the map is the top region, so that the map does
        // not compete with another region lying over it.
        if (pCursor && pCursor->topRegion() == TMouseCursorController::MapWindow) {
            giveHoverFeedback();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Updating the map before a frame failed:" << Error.what();
    }
}

// Positions the light map item relative to the visible corner of the map, then asks for a repaint.
void TMapWindowController::placeLightMap()
{
    if (m_pLightmapItem == nullptr) {
        return;
    }
    // The light map's first column and row are the viewport volume's, on the player's floor; the container's
    // corner is the visible top-left subfield, so walking shifts the light with the world.
    if (const auto& pViewport = m_pLightmapItem->worldMapViewport()) {
        const zarno::worldmap::TWorldMapCuboid Volume = pViewport->volume();
        const zarno::worldmap::TWorldMapCoordinate& First = Volume.highestTopLeftCoordinate;
        const zarno::worldmap::TWorldMapSubfieldCoordinate Visible = pViewport->visibleTopLeftSubfieldCoordinate();
        // Field coordinates are multiplied up to pixels before the visible corner is subtracted.
        // With First.x = 100 and Visible.x = 3210 the item sits at 3200 - 3210 = -10, and one more
        // pixel walked to the right moves it to -11.
        m_pLightmapItem->setPosition(QPointF(FieldPixels * First.x - Visible.x, FieldPixels * First.y - Visible.y));
    }
    // Requested even without a viewport; in that case the item keeps its previous position.
    m_pLightmapItem->update();
}

void TMapWindowController::updateItems()
{
    if (m_pWorldMapItem != nullptr) {
        m_pWorldMapItem->update();
    }
    if (m_pCreatureHUDOverlay) {
        m_pCreatureHUDOverlay->update();
    }
    if (m_pTutorialMarkerOverlay) {
        m_pTutorialMarkerOverlay->update();
    }
    if (m_pSpeechBubbleOverlay != nullptr) {
        m_pSpeechBubbleOverlay->triggerUpdate();
    }
    // The one overlay with a user option here: while the option is off, its update is skipped
    // altogether.
    if (m_ShowNumericalEffects && m_pNumericalEffectOverlay != nullptr) {
        m_pNumericalEffectOverlay->updateOverlay();
    }
}

// Works out what the mouse is over and applies it in turn to the creature entry, the cursor, the
// object and field highlights and the lens help. It polls instead of waiting for mouse events, so
// the feedback also follows when the map scrolls under a resting mouse.
void TMapWindowController::giveHoverFeedback()
{
    const auto pCursor = TMouseCursorController::instance();
    const auto pStack = TDialogStackController::instance();
    // An open dialog counts as if the mouse were outside the map: the action list stays empty and
    // InsideMap stays false, so the steps below take away earlier feedback instead of simply
    // pausing.
    const bool DialogOpen = pStack && pStack->isAnyDialogOpen();
    TGameActions HoverActions;
    bool InsideMap = false;
    QPointF Point;
    if (!DialogOpen && m_pMapItem != nullptr) {
        Point = m_pMapItem->mapFromGlobal(QCursor::pos());
        InsideMap = m_pMapItem->contains(Point);
        if (InsideMap) {
            HoverActions = gameActionsAt(Point);
        }
    }
    const bool HighlightTarget = option(static_cast<int>(zarno::config::EClientOption::mouseHighlightTarget));
    if (HighlightTarget) {
        // Published again in every hover pass while a creature entry is under the mouse, not just
        // when the creature changes.
        if (const auto pCreature
            = firstOfType<zarno::input::TGameActionCreature>(HoverActions, input::GAMEACTION_CreatureEntry)) {
            publish(pCreature);
        }
    }

    // Queries the keys held right now. The state from the last input event could be out of date,
    // and pressing a modifier over the map may change what a left click would do.
    const int Modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    const auto pLeftClick = m_pMouseInputToGameActionMapper
        ? m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            MapInteractionContext, Qt::LeftButton, Modifiers, HoverActions)
        : nullptr;
    // Uses the same table, context and list as click(), so cursor and highlight announce the
    // action a left click at this point would choose.
    if (pLeftClick) {
        if (option(static_cast<int>(zarno::config::EClientOption::mouseAnimatedCursor)) && pCursor) {
            pCursor->setRegionCursorType(
                TMouseCursorController::MapWindow, TMouseCursorController::mouseCursorTypeForGameAction(pLeftClick));
        }
        if (HighlightTarget && m_pRenderProvider && m_pGameActionProvider && m_pGameSession
            && m_pGameSession->getWorldMapStorage()) {
            m_pRenderProvider->setHighlightedObject(
                m_pGameActionProvider->highlightObjectForGameAction(pLeftClick, *m_pGameSession->getWorldMapStorage()));
        }
    } else {
        if (pCursor) {
            pCursor->setRegionCursorType(TMouseCursorController::MapWindow, TMouseCursorController::Default);
        }
        if (m_pRenderProvider) {
            // Not tied to the highlight option, so an object marked earlier is also released after
            // the option was switched off.
            m_pRenderProvider->setHighlightedObject(nullptr);
        }
    }

    if (HighlightTarget && m_pRenderProvider) {
        // The coordinate 0, 0, 0 serves as the mark for no field. It remains when the mouse is
        // outside, the point cannot be mapped or the pick finds nothing, and the comparison below
        // then clears the highlight.
        zarno::worldmap::TWorldMapCoordinate Hovered(0, 0, 0);
        QPoint Pixel;
        if (InsideMap && m_pPicker && mapPixelAt(Point, Pixel)) {
            const auto Pick = m_pPicker->pick(Pixel.x(), Pixel.y());
            if (Pick.found) {
                Hovered = Pick.coordinate;
            }
        }
        if (Hovered == zarno::worldmap::TWorldMapCoordinate(0, 0, 0)) {
            m_pRenderProvider->clearHighlightedField();
        } else {
            m_pRenderProvider->setHighlightedField(Hovered);
        }
    }

    bool Shown = false;
    showLenshelp(HoverActions, Shown);
    // Publishes the closing action only on the change from shown to not shown. If four passes
    // yield shown, shown, none, none, it goes out in the third and not again in the fourth.
    if (!Shown && m_LenshelpShown) {
        publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_CloseLenshelp));
    }
    m_LenshelpShown = Shown;
}

// Sets Shown to true after publishing and otherwise leaves it alone, so the caller has to pass it
// in as false.
void TMapWindowController::showLenshelp(const TGameActions& HoverActions, bool& Shown)
{
    if (!m_pLenshelpManager || !zarno::qmlcomponents::TLenshelpManager::isLenshelpModeActive() || !m_pCamera
        || m_pMapItem == nullptr) {
        return;
    }
    const auto pLenshelp
        = firstOfType<zarno::input::TGameActionShowLenshelp>(HoverActions, zarno::input::TGameActionShowLenshelp::Type);
    if (!pLenshelp) {
        return;
    }
    const zarno::worldmap::TWorldMapCoordinate& Field = pLenshelp->coordinate();
    // Each step in z shifts the field by one field to the right and down in map pixels. For x =
    // 10, y = 20, z = 7 the corner is (17 * 32, 27 * 32) = (544, 864).
    const QPointF Pixel((Field.x + Field.z) * FieldPixels, (Field.y + Field.z) * FieldPixels);
    // The opposite direction to mapPixelAt: the camera matrix leads from map pixels to the item,
    // and mapToScene from there to the scene coordinates used for the highlight.
    const QPointF Scene = m_pMapItem->mapToScene(m_pCamera->matrix().map(Pixel));
    // The frame is two units larger than the field on each side, hence 4 more in size and 2 less
    // in position. At a scale factor of 1.5 a field measures 48 and the frame 52.
    const double Size = m_pCamera->scaleFactor() * FieldPixels + 4;
    pLenshelp->setHighlightX(Scene.x() - 2);
    pLenshelp->setHighlightY(Scene.y() - 2);
    pLenshelp->setHighlightWidth(Size);
    pLenshelp->setHighlightHeight(Size);
    publish(pLenshelp);
    Shown = true;
}

// The single place where publishGameAction is emitted; input handling and hover feedback both pass
// through it.
void TMapWindowController::publish(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_EMIT publishGameAction(std::move(pGameAction));
}

// Reads as false without client options, so the features asked for this way are off. The number
// must be a cast EClientOption value, since it is cast back unchecked.
bool TMapWindowController::option(int Option) const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(static_cast<zarno::config::EClientOption>(Option));
}

} // namespace zarno::gamewindow
