/*
 * Drives the cyclopedia map tab: it turns mouse input into game actions, keeps the selection and
 * steers camera, tooltip and cursor. The selection lives in m_Selection, from which
 * rebuildSelection derives the info object for the view and the highlights for the renderer. A
 * click on the map publishes an action, and a selection action takes effect once it reaches
 * handleGameAction; a click on a caption selects directly through onAreaClicked. Explorations and
 * donations wait in pending members for the answer of one shared confirm dialog. Session and
 * renderer item come and go independently, so much of the code checks for one or both.
 */
#include "gamewindow/map/TCyclopediaMapDialogController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoPassage.h"
#include "gamewindow/map/TCyclopediaMapSelectionInfoSubArea.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "worldmap/TGameActionCyclopediaMapSelectionItem.h"
#include "gameactions/actions/features/TGameActionDeleteMinimapMarker.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/features/TGameActionShowDialogEditMinimapMarker.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"
#include "gamewindow/map/TMinimapRendererQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "shared/text/NumberFormatting.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Counted from the last hover event, so the tooltip appears only once the mouse rests.
constexpr int CyclopediaMapTooltipDelayMs = 500;
constexpr int CyclopediaMapCursorIntervalMs = 50;
// Floors numbered up to 7 are treated as one group with the ground floor: actionFloor and the
// subarea search both test for z <= 7.
constexpr int CyclopediaMapGroundFloor = 7;
// The reach of a walk that the cursor shows as possible.
constexpr int CyclopediaMapWalkReach = 110;
// The value of Qt::LeftButton, as a plain int because the mapper is given the button as a number.
constexpr int CyclopediaMapLeftButton = 1;

// Keeps exceptions from leaving a slot, which Qt does not support, and logs them under the slot's
// name. Whatever Function did before the throw stays done. Exceptions not derived from
// std::exception still pass through.
template <typename TFunction> void runCyclopediaMapSlot(const char* pSlotName, TFunction Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The cyclopedia map tab dropped an update in" << pSlotName << ":" << Error.what();
    }
}

// Folds the cases of no item and of an item without a camera object into one null result, so
// callers need a single check. They pass the data of a QPointer, which turns null by itself when
// the view destroys the item.
std::shared_ptr<zarno::renderer::TWorldMapCamera> cyclopediaMapCamera(
    const zarno::qmlcomponents::TMinimapRendererQuickItem* pItem)
{
    if (pItem == nullptr || pItem->camera() == nullptr) {
        return nullptr;
    }
    return pItem->camera()->camera();
}

} // namespace

TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem)
    : m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pConfirmDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pGameActionProvider(std::make_shared<zarno::cyclopedia::TCyclopediaMapGameActionProvider>())
    , m_pQmlEngine(pQmlEngine)
{
    // Plain text keeps area names in the questions from being read as markup.
    m_pConfirmDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    m_pConfirmDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    // One hover gives one showTooltip. The cursor timer below repeats instead, because the right
    // cursor can change while the mouse stands still, for example when a modifier key is pressed
    // or the player moves.
    m_TooltipTimer.setSingleShot(true);
    m_TooltipTimer.setInterval(CyclopediaMapTooltipDelayMs);
    connect(&m_TooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onTooltipTimerTimeout);
    m_MouseCursorTimer.setInterval(CyclopediaMapCursorIntervalMs);
    connect(&m_MouseCursorTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController()
{
    // Objects replaced earlier were handed to deleteLater, so the current one is all that is left
    // to free.
    delete m_pSelectedItem;
}

zarno::qmlcomponents::TMinimapRendererQuickItem* TCyclopediaMapDialogController::minimapRendererQuickItem() const
{
    return m_pMinimapRendererQuickItem.data();
}

void TCyclopediaMapDialogController::setMinimapMarkerStorage(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage)
{
    m_pMinimapMarkerStorage = std::move(pMinimapMarkerStorage);
}

void TCyclopediaMapDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

// Moves the subscriptions from the old session to the new one. Old connections and an open
// question go first, so that neither a late signal nor an answer meant for the old session acts on
// the new one. A null session is allowed and leaves the controller unconnected, with no light
// storage.
void TCyclopediaMapDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_ConnectionManager.disconnectAll();
    m_pConfirmDialog->closeDialog();
    m_pGameSession = std::move(pGameSession);
    m_pAmbientLightStorage.reset();
    if (!m_pGameSession) {
        return;
    }
    // The session may lack a configuration manager, and likewise each part asked for below; its
    // signals then simply stay unconnected.
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_ConnectionManager.add(connect(pManager.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TCyclopediaMapDialogController::restoreSelectionFromConfiguration));
    }
    m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage) {
        m_ConnectionManager.add(connect(m_pAmbientLightStorage.get(),
            &zarno::worldmap::TAmbientLightStorage::normalizedZarnoTimeOfDayWasChanged, this,
            &TCyclopediaMapDialogController::updateTimeDisplay));
        m_ConnectionManager.add(connect(m_pAmbientLightStorage.get(),
            &zarno::worldmap::TAmbientLightStorage::interpolatedZarnoTimeOfDayChanged, this,
            &TCyclopediaMapDialogController::updateTimeDisplay));
        // The signals report changes only, so the first value has to be fetched here.
        updateTimeDisplay();
    }
    if (const auto pMap = mapStorage()) {
        using zarno::cyclopedia::TCyclopediaMapStorage;
        m_ConnectionManager.add(connect(pMap.get(), &TCyclopediaMapStorage::viewpointsChanged, this,
            &TCyclopediaMapDialogController::onViewpointsChanged));
        m_ConnectionManager.add(connect(pMap.get(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged, this,
            &TCyclopediaMapDialogController::onAreaOrSubAreaChanged));
        m_ConnectionManager.add(connect(pMap.get(), &TCyclopediaMapStorage::areaDonationsChanged, this,
            &TCyclopediaMapDialogController::onAreaDonationsChanged));
        m_ConnectionManager.add(connect(pMap.get(), &TCyclopediaMapStorage::playerAreaChanged, this,
            &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_ConnectionManager.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TCyclopediaMapDialogController::goldBalanceChanged));
    }
}

// The result is a borrowed pointer into the session's storage: use it at once and do not keep it
// beyond a change of session. It is null without a session or a configuration manager.
zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TCyclopediaMapDialogController::mapConfiguration() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getCyclopediaMapConfigurationStorage().get() : nullptr;
}

std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStorage> TCyclopediaMapDialogController::mapStorage() const
{
    return m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
}

// Without a configuration the panel counts as shown; the other two panels follow the same rule.
bool TCyclopediaMapDialogController::showMapMarkerPanel() const
{
    const auto* pConfiguration = mapConfiguration();
    return pConfiguration == nullptr || pConfiguration->m_ShowDisplay;
}

bool TCyclopediaMapDialogController::showNavigationPanel() const
{
    const auto* pConfiguration = mapConfiguration();
    return pConfiguration == nullptr || pConfiguration->m_ShowNavigation;
}

bool TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanel() const
{
    const auto* pConfiguration = mapConfiguration();
    return pConfiguration == nullptr || pConfiguration->m_ShowAreaAndSubAreaInfo;
}

void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool Show)
{
    setPanelFlag(&zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::m_ShowDisplay, Show,
        &TCyclopediaMapDialogController::showMapMarkerPanelChanged);
}

void TCyclopediaMapDialogController::setShowNavigationPanel(bool Show)
{
    setPanelFlag(&zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::m_ShowNavigation, Show,
        &TCyclopediaMapDialogController::showNavigationPanelChanged);
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool Show)
{
    setPanelFlag(&zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::m_ShowAreaAndSubAreaInfo, Show,
        &TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanelChanged);
}

// Does the work of the three panel setters: pFlag picks the stored field and pNotify the change
// signal that belongs to it, so the two must be passed as a pair. An unchanged value sends no
// signal, which keeps a two-way binding in the view from looping.
void TCyclopediaMapDialogController::setPanelFlag(
    bool zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*pFlag, bool Show,
    void (TCyclopediaMapDialogController::*pNotify)())
{
    auto* pConfiguration = mapConfiguration();
    if (pConfiguration == nullptr || pConfiguration->*pFlag == Show) {
        return;
    }
    // Written before either signal, so that receivers read the new value.
    pConfiguration->*pFlag = Show;
    Q_EMIT pConfiguration->configurationChangedFromUserInput();
    Q_EMIT(this->*pNotify)();
}

// Sums the gold in the bank and in the inventory, and gives 0 while there is no player data.
qlonglong TCyclopediaMapDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGoldBalance() + pPlayerData->getInventoryGoldBalance() : 0;
}

int TCyclopediaMapDialogController::currentPlayerArea() const
{
    const auto pMap = mapStorage();
    return pMap ? pMap->playerArea() : 0;
}

QString TCyclopediaMapDialogController::currentPlayerAreaName() const
{
    const int AreaId = currentPlayerArea();
    // currentPlayerArea gives 0 when there is no map storage, so 0 is not looked up as an area.
    if (AreaId == 0 || !m_pCyclopediaMapStaticDataStorage) {
        return QString();
    }
    return m_pCyclopediaMapStaticDataStorage->areaName(static_cast<quint16>(AreaId));
}

// Accepts a plain QObject from the view. Null or an object of another type just clears the
// pointer; a renderer item gets the current selection and session and is centred on the player.
void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject* pItem)
{
    runCyclopediaMapSlot("setMinimapRendererQuickItem", [this, pItem] {
        m_pMinimapRendererQuickItem = qobject_cast<zarno::qmlcomponents::TMinimapRendererQuickItem*>(pItem);
        if (!m_pMinimapRendererQuickItem) {
            return;
        }
        // Must come before pushSelectionToRenderer, which does nothing without the storage. In
        // this order a selection made before the view existed is highlighted as soon as the
        // renderer arrives.
        m_pMinimapRenderInfoStorage = m_pMinimapRendererQuickItem->renderInfoStorage();
        pushSelectionToRenderer();
        // The same item may be set more than once; the unique connection keeps one click from
        // running onAreaClicked twice.
        connect(m_pMinimapRendererQuickItem.data(), &zarno::qmlcomponents::TMinimapRendererQuickItem::areaClicked, this,
            &TCyclopediaMapDialogController::onAreaClicked, Qt::UniqueConnection);
        m_pMinimapRendererQuickItem->setGameSession(m_pGameSession);
        centerToPlayer();
    });
}

// X and Y are pixels within the renderer item. Without a camera the default coordinate comes back,
// with no separate sign of failure.
zarno::worldmap::TWorldMapCoordinate TCyclopediaMapDialogController::pixelToField(int X, int Y) const
{
    const auto pCamera = cyclopediaMapCamera(m_pMinimapRendererQuickItem.data());
    return pCamera ? pCamera->coordinateAtViewPoint(QPoint(X, Y)) : zarno::worldmap::TWorldMapCoordinate();
}

// Picks the floor that goes to the action provider along with the field or marker. If camera and
// player are both on floors up to 7, the player's floor wins: camera 7 and player 5 give 5. If
// either is deeper, the camera's floor stands: camera 7 and player 9 give 7. Without a session
// INT_MAX is returned, which matches no real floor.
int TCyclopediaMapDialogController::actionFloor() const
{
    if (!m_pGameSession) {
        return INT_MAX;
    }
    const auto pCamera = cyclopediaMapCamera(m_pMinimapRendererQuickItem.data());
    const int CameraFloor = pCamera ? pCamera->topLeft().z : CyclopediaMapGroundFloor;
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (CameraFloor <= CyclopediaMapGroundFloor && pPlayer && pPlayer->getPosition().z <= CyclopediaMapGroundFloor) {
        return pPlayer->getPosition().z;
    }
    return CameraFloor;
}

// Gathers what a click at this pixel could mean; the mouse mapper then chooses by button and
// modifiers. The marker or field actions come first and at most one selection item last. The
// cursor timer uses the same list, so the cursor and a click judge the same candidates.
std::vector<std::shared_ptr<zarno::input::IGameAction>> TCyclopediaMapDialogController::collectCandidateActions(
    int X, int Y) const
{
    using zarno::input::TGameActionCyclopediaMapSelectionItem;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> OtherActions;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> SelectionItems;
    if (!m_pMinimapRenderInfoStorage || !m_pMinimapRendererQuickItem) {
        return OtherActions;
    }
    const zarno::worldmap::TWorldMapCoordinate Field = pixelToField(X, Y);
    const int Floor = actionFloor();
    bool HasMarkerActions = false;
    for (const auto& [Area, AreaData] : m_pMinimapRenderInfoStorage->getRenderInfosAt(Field)) {
        if (std::holds_alternative<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(AreaData)) {
            // The first marker found in the storage supplies the actions. Further markers are
            // passed over, while the loop goes on looking for a passage or a house.
            if (HasMarkerActions || !m_pMinimapMarkerStorage) {
                continue;
            }
            if (const auto pMarker = m_pMinimapMarkerStorage->getMarker(Area.highestTopLeftCoordinate)) {
                OtherActions = m_pGameActionProvider->actionsForMarker(*pMarker, Floor);
                HasMarkerActions = true;
            }
        } else if (std::holds_alternative<zarno::worldmap::TPassageMapAreaData>(AreaData)
            || std::holds_alternative<zarno::worldmap::THouseMarkerWorldMapAreaData>(AreaData)) {
            SelectionItems.push_back(std::make_shared<TGameActionCyclopediaMapSelectionItem>(Area.highestTopLeftCoordinate, AreaData));
            break;
        }
    }
    // A marker's actions take the place of the field's own; the two sets are not mixed.
    if (!HasMarkerActions) {
        OtherActions = m_pGameActionProvider->actionsForField(Field, Floor);
    }
    // Without a passage or house the subarea under the field, looked for on the ground floor.
    if (SelectionItems.empty() && Field.z <= CyclopediaMapGroundFloor) {
        // A step of one floor moves the field by one in x and in y. From floor 5 the shift is -2,
        // so (100, 200, 5) is looked up as (98, 198, 7); on floor 7 nothing moves.
        const int Shift = Field.z - CyclopediaMapGroundFloor;
        const zarno::worldmap::TWorldMapCoordinate Ground(Field.x + Shift, Field.y + Shift, CyclopediaMapGroundFloor);
        for (const auto& [Area, AreaData] : m_pMinimapRenderInfoStorage->getRenderInfosAt(Ground)) {
            const auto* pSubArea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&AreaData);
            if (pSubArea == nullptr) {
                continue;
            }
            // The render info only says that the entry lies at this point; the static data decide
            // whether the field really belongs to the subarea. The search ends at the first
            // subarea entry, whichever way this goes.
            if (m_pCyclopediaMapStaticDataStorage
                && m_pCyclopediaMapStaticDataStorage->isInSubarea(pSubArea->m_SubareaId, Ground)) {
                SelectionItems.push_back(std::make_shared<TGameActionCyclopediaMapSelectionItem>(Ground, AreaData));
            }
            break;
        }
    }
    OtherActions.insert(OtherActions.end(), SelectionItems.begin(), SelectionItems.end());
    return OtherActions;
}

// Resolves a click to one action out of those possible at the pixel. Nothing happens if no binding
// fits the button and the modifiers.
void TCyclopediaMapDialogController::onClickAtPixelCoordinate(
    int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    runCyclopediaMapSlot("onClickAtPixelCoordinate", [&] {
        if (!m_pMouseInputToGameActionMapper) {
            return;
        }
        const auto Candidates = collectCandidateActions(x, y);
        const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            CyclopediaMapInteractionContext, TriggeringMouseButton, static_cast<int>(Modifiers), Candidates);
        if (!pAction) {
            return;
        }
        // The menu is opened here rather than published, because its entries come from this
        // click's candidates. They are chosen by the three marker types listed, and with none of
        // them at hand no menu opens.
        if (pAction->type() == zarno::input::TGameActionContextMenu::Type) {
            const auto MarkerEntries = orderGameActionsForContextMenu(Candidates,
                { zarno::input::TGameActionShowDialogCreateMinimapMarker::Type,
                    zarno::input::TGameActionShowDialogEditMinimapMarker::Type,
                    zarno::input::TGameActionDeleteMinimapMarker::Type });
            const auto pMenu = TContextMenuController::instance();
            if (!MarkerEntries.empty() && pMenu) {
                pMenu->showForGameActionProvider(
                    MarkerEntries, CyclopediaMapInteractionContext, m_pMouseInputToGameActionMapper);
            }
            return;
        }
        Q_EMIT publishGameAction(pAction);
    });
}

// The case numbers are positions in the variant TGenericWorldMapAreaData, so a change to the order
// of its alternatives has to be repeated here; std::get throws when they disagree. An empty result
// means that the entry has no tooltip, and the hover code then tries the next one.
QString TCyclopediaMapDialogController::tooltipForAreaData(const zarno::worldmap::TGenericWorldMapAreaData& AreaData) const
{
    switch (AreaData.index()) {
    case 0:
        return std::get<zarno::worldmap::TNPCMarkerWorldMapAreaData>(AreaData).m_Name;
    case 4:
        return std::get<zarno::worldmap::TMinimapMarkerWorldMapAreaData>(AreaData).m_Description;
    case 6: {
        QString Names;
        if (m_pCyclopediaMapStaticDataStorage) {
            for (const quint16 SubAreaId : std::get<zarno::worldmap::TPassageMapAreaData>(AreaData).m_SubareaIds) {
                // The separator goes in only once there is text before it: the names A and B give
                // "A, B".
                if (!Names.isEmpty()) {
                    Names += QStringLiteral(", ");
                }
                Names += m_pCyclopediaMapStaticDataStorage->subareaName(SubAreaId);
            }
        }
        return qtTrId("passage_tooltip").arg(Names, 0, QLatin1Char(' '));
    }
    case 7:
        return qtTrId("viewpoint_tooltip");
    case 8:
        return qtTrId("active_raid_tooltip");
    case 9:
        return qtTrId("player_position_tooltip");
    case 10: {
        const auto& House = std::get<zarno::worldmap::THouseMarkerWorldMapAreaData>(AreaData);
        static const char* const StateTexts[] = { "house_owned_tooltip", "house_auctioned_tooltip",
            "house_not_auctionable_tooltip" };
        // Only 0 to 2 may index the table. Any other state leaves the second line empty, while the
        // house name is still shown.
        const QString State = House.m_HouseState >= 0 && House.m_HouseState <= 2
            ? qtTrId(StateTexts[House.m_HouseState])
            : QString();
        return QStringLiteral("%1\n%2").arg(zarno::assets::houseForId(House.m_HouseId).name, State);
    }
    default:
        return QString();
    }
}

void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    runCyclopediaMapSlot("hoverAtPixelCoordinate", [&] {
        // Stopped at every hover event and started again only for a non-empty text. Moving on to
        // an empty field thus cancels a tooltip that was still waiting.
        m_TooltipTimer.stop();
        QString Tooltip;
        if (m_pMinimapRenderInfoStorage && m_pMinimapRendererQuickItem) {
            for (const auto& Entry : m_pMinimapRenderInfoStorage->getRenderInfosAt(pixelToField(x, y))) {
                Tooltip = tooltipForAreaData(Entry.second);
                if (!Tooltip.isEmpty()) {
                    m_TooltipTimer.start();
                    break;
                }
            }
        }
        // Announced only when the text differs, so moving about within one marker stays quiet. A
        // change to the empty text is announced too, which lets the view drop the old one.
        if (Tooltip != m_CurrentTooltip) {
            m_CurrentTooltip = Tooltip;
            Q_EMIT currentTooltipChanged();
        }
        // Left alone while it runs: restarting it at each hover event would keep putting off the
        // next tick as long as the mouse moves.
        if (!m_MouseCursorTimer.isActive()) {
            m_MouseCursorTimer.start();
        }
    });
}

void TCyclopediaMapDialogController::onTooltipTimerTimeout()
{
    Q_EMIT showTooltip();
}

// Works out which cursor fits the field under the mouse, as if the left button were pressed now
// with the keys held at this moment.
void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    runCyclopediaMapSlot("onMouseCursorTimerTimeout", [this] {
        if (!m_pMinimapRendererQuickItem) {
            return;
        }
        // The position is read afresh instead of kept from the last hover event, since the item or
        // the window may have moved under a resting mouse.
        const QPointF Local = m_pMinimapRendererQuickItem->mapFromGlobal(QCursor::pos());
        const QPoint Pixel(static_cast<int>(Local.x()), static_cast<int>(Local.y()));
        const auto pCursor = TMouseCursorController::instance();
        // A tick that comes when the pointer is already outside the item ends here, before the
        // cursor region could be entered again.
        if (!pCursor || !m_pMinimapRendererQuickItem->boundingRect().contains(Pixel)
            || !m_pMouseInputToGameActionMapper) {
            return;
        }
        pCursor->onEnterRegion(TMouseCursorController::CyclopediaMap);
        auto CursorType = TMouseCursorController::Default;
        const auto pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            CyclopediaMapInteractionContext, CyclopediaMapLeftButton,
            static_cast<int>(QGuiApplication::queryKeyboardModifiers()), collectCandidateActions(Pixel.x(), Pixel.y()));
        // Both casts may give null, for no action at all, an action that is not a walk, or a walk
        // with another kind of intent. The cursor then stays at the default.
        const auto pWalk = std::dynamic_pointer_cast<zarno::input::TGameActionPlayerMovementIntent>(pAction);
        const auto* pTarget = pWalk
            ? dynamic_cast<const zarno::input::TMovementIntentTargetCoordinate*>(pWalk->intent().get())
            : nullptr;
        if (pTarget != nullptr) {
            // A walk counts as out of reach until proven otherwise, so a player who is not there
            // also leads to the reject cursor.
            CursorType = TMouseCursorController::DefaultReject;
            const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
            if (pPlayer) {
                const auto Position = pPlayer->getPosition();
                const auto& Target = pTarget->target();
                // The target must be on the player's floor and at most 110 fields away on each
                // axis: with the player at x 1000, 1110 is within reach and 1111 is not. The
                // differences are taken in 64 bits, so coordinates far apart cannot overflow an
                // int.
                if (Target.z == Position.z && std::abs(static_cast<qint64>(Target.x) - Position.x) <= CyclopediaMapWalkReach
                    && std::abs(static_cast<qint64>(Target.y) - Position.y) <= CyclopediaMapWalkReach) {
                    CursorType = TMouseCursorController::mouseCursorTypeForGameAction(pAction);
                }
            }
        }
        pCursor->setRegionCursorType(TMouseCursorController::CyclopediaMap, CursorType);
    });
}

void TCyclopediaMapDialogController::leaveCursorRegion()
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->onExitRegion(TMouseCursorController::CyclopediaMap);
    }
}

// Undoes what hovering started. The tooltip timer must stop too, or a text still waiting would
// show up after the mouse has gone.
void TCyclopediaMapDialogController::onMouseExited()
{
    m_TooltipTimer.stop();
    leaveCursorRegion();
    m_MouseCursorTimer.stop();
}

void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage) {
        return;
    }
    // A value of 2.75 reaches the display as 0.75, and exactly 3 as 0.
    const double TimeOfDay = m_pAmbientLightStorage->interpolatedZarnoTimeOfDay();
    // The interpolated time runs on past a day; the display wants the fraction of the current day.
    m_TimeOfDayNormalized = TimeOfDay - std::floor(TimeOfDay);
    Q_EMIT timeOfDayChanged();
}

void TCyclopediaMapDialogController::selectArea(quint16 AreaId)
{
    applySelection(TAreaSelection { AreaId });
}

void TCyclopediaMapDialogController::selectSubArea(quint16 SubAreaId)
{
    applySelection(TSubAreaSelection { SubAreaId });
}

void TCyclopediaMapDialogController::selectPassage(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    applySelection(TPassageSelection { Coordinate });
}

// Common path of the select methods and of clearing, which is done by passing std::monostate. The
// selection is stored first because the rebuild reads it from the member.
void TCyclopediaMapDialogController::applySelection(TSelection Selection)
{
    m_Selection = std::move(Selection);
    rebuildSelection();
}

// Brings info object, renderer and view in line with m_Selection. It also runs with an unchanged
// selection when the map data behind it change.
void TCyclopediaMapDialogController::rebuildSelection()
{
    // Kept because buildSelectionInfo overwrites the member without freeing the old object. The
    // old and new pointers may also be equal, when reuseOrCreate hands the same object back; it
    // must then not be released.
    ICyclopediaMapSelectionInfo* pPrevious = m_pSelectedItem;
    buildSelectionInfo();
    pushSelectionToRenderer();
    Q_EMIT selectedItemChanged();
    // Released only now: the view has moved on to the new object.
    if (pPrevious != nullptr && pPrevious != m_pSelectedItem) {
        pPrevious->deleteLater();
    }
}

// Areas and subareas share this one id slot, so the id alone does not tell which of the two was
// meant.
void TCyclopediaMapDialogController::storeClickedArea(quint16 Id)
{
    if (const auto pMap = mapStorage()) {
        pMap->setClickedArea(Id);
    }
}

// Fills a fresh record for the current kind of selection and lets reuseOrCreate put it into the
// present info object or a new one. The fill functions are handed null for a storage that is not
// there. Freeing a replaced object is left to rebuildSelection, so other code should not call this
// directly.
void TCyclopediaMapDialogController::buildSelectionInfo()
{
    const auto pMap = mapStorage();
    const auto* pStaticData = m_pCyclopediaMapStaticDataStorage.get();
    if (const auto* pArea = std::get_if<TAreaSelection>(&m_Selection)) {
        TCyclopediaMapAreaSelection Record;
        Record.areaId = pArea->id;
        fillAreaSelection(Record, pMap.get(), pStaticData);
        storeClickedArea(pArea->id);
        m_pSelectedItem = TCyclopediaMapSelectionInfoArea::reuseOrCreate(m_pSelectedItem, Record);
    } else if (const auto* pSubArea = std::get_if<TSubAreaSelection>(&m_Selection)) {
        TCyclopediaMapSubAreaSelection Record;
        Record.subAreaId = pSubArea->id;
        fillSubAreaSelection(Record, pMap.get(), pStaticData);
        storeClickedArea(pSubArea->id);
        m_pSelectedItem = TCyclopediaMapSelectionInfoSubArea::reuseOrCreate(m_pSelectedItem, Record);
    } else if (const auto* pPassage = std::get_if<TPassageSelection>(&m_Selection)) {
        // A passage is known by its coordinate and has no id, so unlike the other two kinds it
        // stores no clicked area.
        TCyclopediaMapPassageSelection Record;
        Record.coordinate = pPassage->coordinate;
        fillPassageSelection(Record, pMap.get(), pStaticData);
        m_pSelectedItem = TCyclopediaMapSelectionInfoPassage::reuseOrCreate(m_pSelectedItem, Record);
    } else {
        m_pSelectedItem = nullptr;
    }
}

void TCyclopediaMapDialogController::pushSelectionToRenderer()
{
    if (!m_pMinimapRenderInfoStorage) {
        return;
    }
    // Either subareas or a passage can be highlighted, not both, so each branch sets one and
    // resets the other. For a passage the reset is an empty set, for an area or subarea the
    // default coordinate.
    if (const auto* pPassage = std::get_if<TPassageSelection>(&m_Selection)) {
        m_pMinimapRenderInfoStorage->setHighlightedSubareas({});
        m_pMinimapRenderInfoStorage->setHighlightedPassage(pPassage->coordinate);
    } else if (const auto* pArea = std::get_if<TAreaSelection>(&m_Selection)) {
        // An area is drawn through its subareas, so its id is expanded into theirs. Without the
        // static data the set is empty and nothing lights up.
        m_pMinimapRenderInfoStorage->setHighlightedSubareas(m_pCyclopediaMapStaticDataStorage
                ? m_pCyclopediaMapStaticDataStorage->subareaIds(pArea->id)
                : std::set<quint16> {});
        m_pMinimapRenderInfoStorage->setHighlightedPassage(zarno::worldmap::TWorldMapCoordinate());
    } else if (const auto* pSubArea = std::get_if<TSubAreaSelection>(&m_Selection)) {
        m_pMinimapRenderInfoStorage->setHighlightedSubareas({ pSubArea->id });
        m_pMinimapRenderInfoStorage->setHighlightedPassage(zarno::worldmap::TWorldMapCoordinate());
    }
}

void TCyclopediaMapDialogController::onSelectedItemChanged()
{
    pushSelectionToRenderer();
}

// New data change what is told about the selected place, not the choice itself, so m_Selection is
// kept and only its info is built anew. The slots for area data and donations work alike.
void TCyclopediaMapDialogController::onViewpointsChanged()
{
    runCyclopediaMapSlot("onViewpointsChanged", [this] { rebuildSelection(); });
}

void TCyclopediaMapDialogController::onAreaOrSubAreaChanged()
{
    runCyclopediaMapSlot("onAreaOrSubAreaChanged", [this] { rebuildSelection(); });
}

void TCyclopediaMapDialogController::onAreaDonationsChanged()
{
    runCyclopediaMapSlot("onAreaDonationsChanged", [this] { rebuildSelection(); });
}

void TCyclopediaMapDialogController::onAreaClicked(zarno::cyclopedia::TAreaData AreaData)
{
    runCyclopediaMapSlot("onAreaClicked", [&] {
        // An info object cannot be filled without static data and a session, so the view is told
        // that nothing is selected. As in rebuildSelection, the old object is released only after
        // that signal.
        if (!m_pCyclopediaMapStaticDataStorage || !m_pGameSession) {
            ICyclopediaMapSelectionInfo* pPrevious = m_pSelectedItem;
            m_pSelectedItem = nullptr;
            Q_EMIT selectedItemChanged();
            if (pPrevious != nullptr) {
                pPrevious->deleteLater();
            }
            return;
        }
        // The id alone is ambiguous: the flag says whether it names an area (set) or a subarea
        // (clear).
        if (AreaData.m_KindFlag) {
            selectArea(AreaData.m_AreaId);
        } else {
            selectSubArea(AreaData.m_AreaId);
        }
        // Only the number is saved, without its kind; restoreSelectionFromConfiguration works out
        // again whether it is an area or a subarea.
        if (auto* pConfiguration = mapConfiguration()) {
            pConfiguration->setSelectedAreaID(AreaData.m_AreaId);
        }
    });
}

// Acts on two types of action and ignores the rest, so it can be handed actions meant for others.
// Passages and subareas become the selection and are saved for the character; a house opens
// another tab instead and leaves the selection as it is.
void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    runCyclopediaMapSlot("handleGameAction", [&] {
        if (!pGameAction) {
            return;
        }
        // Cached graphics have been dropped, so the map is drawn anew if there is a renderer.
        if (pGameAction->type() == zarno::input::TGameActionRemoveSpriteIdentifierFromCache::Type) {
            if (m_pMinimapRendererQuickItem) {
                m_pMinimapRendererQuickItem->requestRebuild();
            }
            return;
        }
        const auto pItem = std::dynamic_pointer_cast<zarno::input::TGameActionCyclopediaMapSelectionItem>(pGameAction);
        // The cast gives access to the area data, and the type id must agree as well before they
        // are used.
        if (!pItem || pGameAction->type() != zarno::input::TGameActionCyclopediaMapSelectionItem::Type) {
            return;
        }
        const auto& AreaData = pItem->areaData();
        if (const auto* pPassage = std::get_if<zarno::worldmap::TPassageMapAreaData>(&AreaData)) {
            selectPassage(pPassage->m_Position);
            if (auto* pConfiguration = mapConfiguration()) {
                pConfiguration->setSelectedPassage(pPassage->m_Position);
            }
        } else if (const auto* pSubArea = std::get_if<zarno::worldmap::TSubAreaWorldMapAreaData>(&AreaData)) {
            selectSubArea(pSubArea->m_SubareaId);
            if (auto* pConfiguration = mapConfiguration()) {
                pConfiguration->setSelectedAreaID(pSubArea->m_SubareaId);
            }
        } else if (const auto* pHouse = std::get_if<zarno::worldmap::THouseMarkerWorldMapAreaData>(&AreaData)) {
            // Copied out now because pHouse points into the action, which may be gone when the
            // timer fires.
            const qint32 HouseId = static_cast<qint32>(pHouse->m_HouseId);
            // Publishing waits for the next turn of the event loop, so the tab change does not
            // begin while this action is still being handled. With this as the context object, the
            // call is dropped if the controller is destroyed first.
            QTimer::singleShot(0, this, [this, HouseId] {
                Q_EMIT publishGameAction(
                    std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Houses, 0,
                        zarno::worldmap::TWorldMapCoordinate(), std::numeric_limits<float>::quiet_NaN(), HouseId));
            });
        }
    });
}

// Runs when a character's configuration has been loaded and each time the tab is shown. The
// selection is applied through the usual select methods but not saved again, since it comes from
// the configuration itself.
void TCyclopediaMapDialogController::restoreSelectionFromConfiguration()
{
    runCyclopediaMapSlot("restoreSelectionFromConfiguration", [this] {
        if (const auto* pConfiguration = m_pGameSession ? mapConfiguration() : nullptr) {
            const auto LastSelection = pConfiguration->m_LastSelection;
            if (const auto* pPassage = std::get_if<zarno::worldmap::TWorldMapCoordinate>(&LastSelection)) {
                selectPassage(*pPassage);
            } else if (const quint16 Id = std::get<quint16>(LastSelection); Id != 0) {
                // The stored number does not say what it names, so it is looked up among the areas
                // first and the subareas second. An id found in neither leaves the present
                // selection alone, whereas a stored 0 clears it.
                const auto* pStaticData = m_pCyclopediaMapStaticDataStorage.get();
                if (pStaticData != nullptr && pStaticData->areas().count(Id) != 0) {
                    selectArea(Id);
                } else if (pStaticData != nullptr && pStaticData->subareas().count(Id) != 0) {
                    selectSubArea(Id);
                }
            } else {
                applySelection(std::monostate {});
            }
        }
        // Sent even if there is no configuration, because the getters then fall back to shown and
        // the view has to read them again.
        Q_EMIT showMapMarkerPanelChanged();
        Q_EMIT showNavigationPanelChanged();
        // The information panel follows the character too; it is announced with the other two.
        Q_EMIT showAreaAndSubAreaInfoPanelChanged();
    });
}

void TCyclopediaMapDialogController::showDialogTab()
{
    restoreSelectionFromConfiguration();
}

void TCyclopediaMapDialogController::hideDialogTab()
{
    // The cyclopedia closes (also on death): an exploration or donation question goes with it.
    m_pConfirmDialog->closeDialog();
    // Once the pointer is cleared, a cursor timer still running returns at its first check and
    // cannot enter the region again after it is left below.
    m_pMinimapRendererQuickItem = nullptr;
    leaveCursorRegion();
}

// Centres the map on a field, with a change of scale if one is given. A NaN scale means that the
// present one stays, which is how the overload without a scale calls this.
void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(
    zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate, zarno::cyclopedia::TMapScaleFactor ScaleFactor)
{
    const auto pCamera = cyclopediaMapCamera(m_pMinimapRendererQuickItem.data());
    if (!pCamera) {
        return;
    }
    if (!std::isnan(ScaleFactor)) {
        // The view learns of the scale by signal, and the camera is set at once. Both happen
        // before the centring, which runs later and so works with the new scale.
        Q_EMIT requestSetScaleFactor(ScaleFactor);
        pCamera->setScaleFactorAroundViewPoint(ScaleFactor);
    }
    const zarno::worldmap::TWorldMapSubfieldCoordinate Centre(WorldMapCoordinate);
    // The timer keeps this QPointer rather than the camera: if the view is destroyed in between,
    // the pointer is null, no camera is found and nothing happens.
    QPointer<zarno::qmlcomponents::TMinimapRendererQuickItem> pItem = m_pMinimapRendererQuickItem;
    // The view may not have its size yet; the next turn of the event loop centres in the laid-out view.
    QTimer::singleShot(0, this, [pItem, Centre] {
        if (const auto pLaterCamera = cyclopediaMapCamera(pItem.data())) {
            pLaterCamera->centerAtSubfieldCoordinate(Centre);
        }
    });
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    centerAtWorldMapCoordinate(WorldMapCoordinate, std::numeric_limits<float>::quiet_NaN());
}

// Leaves the map where it is while no player creature exists, for example without a session.
void TCyclopediaMapDialogController::centerToPlayer()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (pPlayer) {
        centerAtWorldMapCoordinate(pPlayer->getPosition());
    }
}

// Records the view so that restoreContext can bring it back. Without a camera the context keeps
// its default values.
TCyclopediaDialogContext TCyclopediaMapDialogController::captureContext() const
{
    TMapInfoCyclopediaContext Context;
    if (const auto pCamera = cyclopediaMapCamera(m_pMinimapRendererQuickItem.data())) {
        // The field named centre holds the top left corner of the view, and restoreContext puts it
        // back with setTopLeft. Changing only one side would shift the map by half a view at each
        // return.
        Context.centre = pCamera->topLeft();
        Context.scaleFactor = pCamera->scaleFactor();
    }
    return Context;
}

// Counterpart of captureContext: the scale comes first, then the position. Without a camera
// nothing is restored.
void TCyclopediaMapDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = requireCyclopediaContext<TMapInfoCyclopediaContext>(CyclopediaContext);
    const auto pCamera = cyclopediaMapCamera(m_pMinimapRendererQuickItem.data());
    if (!pCamera) {
        return;
    }
    if (!std::isnan(Context.scaleFactor)) {
        Q_EMIT requestSetScaleFactor(Context.scaleFactor);
        pCamera->setScaleFactorAroundViewPoint(Context.scaleFactor);
    }
    // A default coordinate is taken to mean that no position was recorded, and the map goes to the
    // player instead of to that coordinate.
    if (Context.centre == zarno::worldmap::TWorldMapSubfieldCoordinate()) {
        centerToPlayer();
        return;
    }
    QPointer<zarno::qmlcomponents::TMinimapRendererQuickItem> pItem = m_pMinimapRendererQuickItem;
    const auto TopLeft = Context.centre;
    // Put off by one turn of the event loop like the centring, with the item looked up again in
    // case it has gone.
    QTimer::singleShot(0, this, [pItem, TopLeft] {
        if (const auto pLaterCamera = cyclopediaMapCamera(pItem.data())) {
            pLaterCamera->setTopLeft(TopLeft);
        }
    });
}

// Only asks the question. The subarea waits in m_PendingSubAreaID, and the request goes out from
// onConfirmDialogAccepted after a yes.
void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pCyclopediaMapStaticDataStorage) {
        return;
    }
    m_PendingSubAreaID = static_cast<quint16>(SubAreaID);
    m_ConfirmKind = ConfirmViewpoints;
    const QString Name = m_pCyclopediaMapStaticDataStorage->subareaName(m_PendingSubAreaID);
    QString Text = qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(Name, 0, QLatin1Char(' '));
    if (const auto pMap = mapStorage()) {
        const quint16 Explored = pMap->firstViewpointSummary();
        // Chooses among three questions. With 0, or with a subarea in the first set, the plain one
        // stays. Otherwise, starting 12 while 12 is reported asks about resetting it, and starting
        // 12 while 15 is reported asks with both names.
        if (Explored != 0 && !pMap->isInFirstSubareaSet(Explored)) {
            Text = Explored == m_PendingSubAreaID
                ? qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(Name, 0, QLatin1Char(' '))
                : qtTrId("cyclopediamap_confirm_reset_viewpoints_other")
                      .arg(Name, 0, QLatin1Char(' '))
                      .arg(m_pCyclopediaMapStaticDataStorage->subareaName(Explored), 0, QLatin1Char(' '));
        }
    }
    m_pConfirmDialog->showMessage(
        qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"), Text, yesNoMessageDialogButtons());
}

// Has no parameter of its own: it asks about the subarea last given to startExploring. A yes sends
// the same request as there, since both use ConfirmViewpoints.
void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_pCyclopediaMapStaticDataStorage) {
        return;
    }
    m_ConfirmKind = ConfirmViewpoints;
    m_pConfirmDialog->showMessage(qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"),
        qtTrId("cyclopediamap_confirm_reset_viewpoints")
            .arg(m_pCyclopediaMapStaticDataStorage->subareaName(m_PendingSubAreaID), 0, QLatin1Char(' ')),
        yesNoMessageDialogButtons());
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, int Value)
{
    // A negative amount would turn into an enormous unsigned sum on the wire; an id beyond 16 bits names another
    // area. Neither is asked for.
    if (Value <= 0 || AreaID < 0 || AreaID > 0xFFFF) {
        qCWarning(lcGamewindow) << "The cyclopedia map refused a donation of" << Value << "to the area" << AreaID;
        return;
    }
    // After the check above the id fits into 16 bits, with 65535 as the largest. Area, amount and
    // kind are set together before the dialog opens, because the answer brings none of them back.
    m_PendingDonationAreaID = static_cast<quint16>(AreaID);
    m_PendingDonationAmount = Value;
    m_ConfirmKind = ConfirmDonation;
    const QString AreaName = m_pCyclopediaMapStaticDataStorage
        ? m_pCyclopediaMapStaticDataStorage->areaName(m_PendingDonationAreaID)
        : QString();
    m_pConfirmDialog->showMessage(qtTrId("cyclopediamap_confirm_donate_caption"),
        qtTrId("cyclopediamap_confirm_donate_area")
            .arg(AreaName, 0, QLatin1Char(' '))
            .arg(zarno::shared::formatNumberWithGroupSeparators(static_cast<quint64>(m_PendingDonationAmount)), 0,
                QLatin1Char(' ')),
        yesNoMessageDialogButtons());
}

// The dialog is shared and reports just the yes, so m_ConfirmKind tells which question was
// answered. The protocol handler is fetched now rather than when the question was asked; without
// one the answer is dropped.
void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    runCyclopediaMapSlot("onConfirmDialogAccepted", [this] {
        const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler) {
            return;
        }
        if (m_ConfirmKind == ConfirmViewpoints) {
            pHandler->requestStartExploring(m_PendingSubAreaID);
        } else if (m_PendingDonationAmount > 0) {
            // The amount is known to be above 0 here, so the conversion to an unsigned number
            // keeps its value.
            pHandler->requestDonateMoneyForArea(
                m_PendingDonationAreaID, static_cast<quint64>(m_PendingDonationAmount));
        }
    });
}

// Opens the bestiary at this race by publishing an action, so the tab change is left to whoever
// receives it. The id comes from the view as an int and is narrowed to the 16 bits the action
// takes.
void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    auto pOpen = std::make_shared<zarno::input::TGameActionOpenCyclopedia>(zarno::input::ECyclopediaTab::Bestiary);
    pOpen->setRace(static_cast<quint16>(RaceIDRaw));
    Q_EMIT publishGameAction(std::move(pOpen));
}

} // namespace zarno::gamewindow
