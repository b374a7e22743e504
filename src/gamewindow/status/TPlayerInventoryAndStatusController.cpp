/*
 * Ties the inventory and status panel to the current game session and the stored options. Signals
 * from the session lead to readPlayerData and onInventoryChanged, which update cached members and
 * slot objects and tell QML. Clicks, drags and game actions go the other way: they pick one of the
 * actions a slot offers, or change a tactics value, and leave through publishGameAction. Changes
 * the player asks for end in publishTactics, while values read from the player data or the options
 * do not, so they are not echoed. Slot contents need both a panel item and a session.
 */
#include "gamewindow/status/TPlayerInventoryAndStatusController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/pointer/ResolveStackMoveAction.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/status/PlayerStateInfos.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/player/TGameActionSetChaseMode.h"
#include "gameactions/actions/player/TGameActionSetCombatMode.h"
#include "gameactions/actions/player/TGameActionSetPvPMode.h"
#include "gameactions/actions/player/TGameActionSetSecureMode.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/TPlayerData.h"
#include "player/premium/BlessingNames.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "sessioninterface/IGameSession.h"
#include "shared/SharedQmlNames.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace zarno::gamewindow {

namespace {

// The same context number goes to the mapper for clicks and for the hover cursor, and to the
// context menu, so all three refer to one context.
constexpr int InventoryMouseContext = 3;
constexpr int InventoryLeftMouseButton = 1;
constexpr int StoreInboxSlot = 11;

// What a click on a slot may do, in the order the click table and the context menu prefer them.
const std::vector<int> InventorySlotActionTypes
    = { input::GAMEACTION_Look, input::GAMEACTION_InspectObject, input::GAMEACTION_OpenCyclopedia,
          input::GAMEACTION_Use, input::GAMEACTION_UseWith, input::GAMEACTION_OpenInNewWindow,
          input::GAMEACTION_ContextMenu, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_PlayerTradeItem,
          input::GAMEACTION_MarketBrowse, input::GAMEACTION_SmartClick, input::GAMEACTION_ContextMenuSeparator,
          input::GAMEACTION_OpenManageLootContainer, input::GAMEACTION_AddToBlackWhitelist,
          input::GAMEACTION_RemoveFromBlackWhitelist, input::GAMEACTION_ContextMenuSeparator,
          input::GAMEACTION_StashOpenStowStackDialog, input::GAMEACTION_StashStowContainerContent,
          input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_GetTextForReport };

// Erases one occurrence and leaves any others, and does nothing when the type is absent. That
// suits its two uses, as the list above holds each of those types once.
void removeFirstInventoryActionType(std::vector<int>& Types, int Type)
{
    const auto Found = std::find(Types.begin(), Types.end(), Type);
    if (Found != Types.end()) {
        Types.erase(Found);
    }
}

} // namespace

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper, QObject* pParent)
    : TSidebarPanelControllerBase(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
{
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    // Connections go first, so that no signal can reach a method that walks the information lists
    // while their objects are being deleted.
    m_PanelConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_SlotInformations);
    m_SlotInformations.clear();
    qDeleteAll(m_StateInformations);
    m_StateInformations.clear();
}

void TPlayerInventoryAndStatusController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pPanelQuickItem);
    qDeleteAll(m_SlotInformations);
    m_SlotInformations.clear();
    m_PanelConnections.disconnectAll();
    // The list index is the slot number, so the loop includes its upper bound: N slot names make N
    // + 1 objects. Index 0 keeps the numbering aligned, and slotGameActions offers nothing for it.
    for (int SlotId = 0; SlotId <= static_cast<int>(zarno::shared::INVENTORY_SLOT_NAMES.size()); ++SlotId) {
        auto* pSlot = new zarno::container::TContainerSlotQmlInformation();
        pSlot->setBackgroundImage(zarno::shared::inventorySlotImagePath(SlotId));
        m_SlotInformations.append(pSlot);
    }
    // This connection belongs to the panel's set, so a new panel item replaces it instead of
    // adding a second one.
    if (m_pClientOptions) {
        m_PanelConnections.add(
            connect(m_pClientOptions.get(), &zarno::config::TClientOptions::containerStorageControllerOptionsChanged,
                this, &TPlayerInventoryAndStatusController::onInventoryOptionsChanged));
    }
    // The new slot objects do not have the expiry options yet; after this call the signal
    // connected above keeps them current.
    onInventoryOptionsChanged();
    if (pPanelQuickItem == nullptr) {
        return;
    }
    // Later updates change the slot objects in place, so the model is handed over once per panel
    // item.
    pPanelQuickItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(m_SlotInformations));
    // QQuickItem does not declare these signals, so they are connected by their text signatures. A
    // name or argument type that does not match shows up only at run time, as a warning and a
    // connection that was not made.
    m_PanelConnections.add(
        connect(pPanelQuickItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_PanelConnections.add(connect(pPanelQuickItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_PanelConnections.add(connect(pPanelQuickItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_PanelConnections.add(
        connect(pPanelQuickItem, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*))));
    m_PanelConnections.add(connect(pPanelQuickItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    m_PanelConnections.add(
        connect(pPanelQuickItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_PanelConnections.add(connect(pPanelQuickItem, SIGNAL(stopClicked()), this, SLOT(onStopButtonClicked())));
}

void TPlayerInventoryAndStatusController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Whatever is tied to the old session is let go before the new one is looked at. An empty
    // session ends the method after the announcement, and the last values read stay in the
    // members.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        Q_EMIT gamesessionDisconnected();
        return;
    }
    // Each part of the session may be absent; its connection is then skipped and the others are
    // still made.
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_pSidebarOptions = pManager->getSidebarOptions();
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_SessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
    if (const auto pContainerStorage = m_pGameSession->getContainerStorage()) {
        if (const auto pInventory = pContainerStorage->inventory()) {
            m_SessionConnections.add(connect(pInventory.get(), &zarno::container::TInventoryContainer::inventoryChanged,
                this, &TPlayerInventoryAndStatusController::onInventoryChanged));
        }
    }
    m_SessionConnections.add(
        connect(m_pGameSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
    if (const auto pDailyReward = m_pGameSession->getDailyRewardProtocolMessageHandler()) {
        m_SessionConnections.add(connect(pDailyReward.get(),
            &zarno::dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged, this,
            &TPlayerInventoryAndStatusController::onRestingAreaStateChanged));
    }
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
    }
    // The signals only report later changes, so the present state is pulled once. Saved tactics
    // come first and the player data second, so the latter wins: with mode 1 saved and mode 2 in
    // the player data, the panel ends at 2 and saves 2.
    applyPlayerTacticsAndInventorySizeFromOptions();
    onPlayerDataChanged();
    onInventoryChanged();
    // The resting area belongs to the session it was reported in.
    if (m_InRestingArea || m_RestingAreaHasBonus || !m_RestingAreaBonusText.isEmpty()) {
        m_InRestingArea = false;
        m_RestingAreaHasBonus = false;
        m_RestingAreaBonusText.clear();
        rebuildStateIcons();
    }
}

bool TPlayerInventoryAndStatusController::inventoryMinimized() const
{
    // Without a session's options the inventory counts as not minimized.
    return m_pSidebarOptions && m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory;
}

void TPlayerInventoryAndStatusController::setInventoryMinimized(bool Minimized)
{
    if (!m_pSidebarOptions || m_pSidebarOptions->getSidebarPanelsOptions().minimizeInventory == Minimized) {
        return;
    }
    // The options are stored as one record, so it is copied, changed in one field and written back
    // whole. That keeps the saved tactics as they are.
    zarno::config::TSidebarPanelsOptions Options = m_pSidebarOptions->getSidebarPanelsOptions();
    Options.minimizeInventory = Minimized;
    m_pSidebarOptions->setSidebarPanelsOptions(Options);
    Q_EMIT inventoryMinimizedChanged();
}

QString TPlayerInventoryAndStatusController::blessings() const
{
    if (m_Blessings.empty()) {
        return qtTrId("inventory_blessing_tooltip_empty");
    }
    QStringList Names;
    // The set runs in ascending order, so the tooltip lists the names by blessing number, one per
    // line: for 3 and 1 the name of 1 comes first.
    for (const int Blessing : m_Blessings) {
        Names.append(zarno::game::getBlessingName(Blessing));
    }
    return qtTrId("inventory_blessing_tooltip").arg(Names.join(QLatin1Char('\n')));
}

// The three combat buttons stand for modes 1, 2 and 3, the same range that handleGameActionOfType
// lets through.
void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    requestAttackMode(1);
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    requestAttackMode(2);
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    requestAttackMode(3);
}

// Publishes only a real change; setChaseMode signals the view in either case.
void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool ChaseOpponents)
{
    if (setChaseMode(ChaseOpponents)) {
        publishTactics();
    }
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    // The inverse of the current value is always a change, so the result needs no check before
    // publishing.
    setChaseMode(!m_ChaseOpponents);
    publishTactics();
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool SecureModeEnabled)
{
    // setSecureMode publishes by itself, unlike setChaseMode, which leaves that to its callers.
    setSecureMode(SecureModeEnabled);
}

// The four PvP buttons stand for modes 0 to 3, and setPvPMode publishes when the mode differs from
// the current one.
void TPlayerInventoryAndStatusController::onPvPModeDoveRequested()
{
    setPvPMode(0);
}

void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested()
{
    setPvPMode(1);
}

void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested()
{
    setPvPMode(2);
}

void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested()
{
    setPvPMode(3);
}

void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    if (!m_pGameSession) {
        return;
    }
    // This request leaves through the handler's own signal and not as a game action. The message
    // is default-constructed, with no field set.
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler()) {
        Q_EMIT pHandler->sendBlessingsDialog(zarno::protobuf::protocol::GameclientMessageBlessingsDialog());
    }
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    if (!m_pGameSession) {
        return;
    }
    // Of the actions the inbox slot offers at this moment only those that open it in a new window
    // are kept, and the first is published. When the slot offers none, the click does nothing.
    const TGameActionList Actions
        = zarno::input::selectGameActionsByType(slotGameActions(StoreInboxSlot), { input::GAMEACTION_OpenInNewWindow });
    if (!Actions.empty()) {
        Q_EMIT publishGameAction(Actions.front());
    }
}

void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt does not support exceptions that leave a slot, so a failure ends in the log, here and in
    // the other guarded slots below. handleGameActionOfType uses the action and the session
    // without testing them, so both are tested first.
    try {
        if (pGameAction && m_pGameSession) {
            handleGameActionOfType(pGameAction);
        }
    } catch (const std::exception& Error) {
        // Only the guarded call can have thrown, so the action is not null here and its type can
        // be logged.
        qCCritical(lcGamewindow) << "Inventory panel could not handle game action" << pGameAction->type() << ":"
                                 << Error.what();
    }
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    // -1 means that the pointer is over no slot.
    if (m_HoveredSlot < 0 || !m_pGameSession) {
        return;
    }
    try {
        const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance();
        if (!pCursor) {
            return;
        }
        std::shared_ptr<zarno::input::IGameAction> pAction;
        // The mapper tells which of the slot's actions the left button would take with the
        // modifier keys held right now. Without a mapper or a matching action the cursor is the
        // default one.
        if (m_pMouseInputToGameActionMapper) {
            pAction = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(InventoryMouseContext,
                InventoryLeftMouseButton, static_cast<int>(QGuiApplication::queryKeyboardModifiers()),
                slotGameActions(m_HoveredSlot));
        }
        pCursor->setRegionCursorType(TMouseCursorController::Container,
            pAction ? TMouseCursorController::mouseCursorTypeForGameAction(pAction) : TMouseCursorController::Default);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory cursor update failed:" << Error.what();
    }
}

// Copies the saved values straight into the members. Going through setAttackMode and setChaseMode
// would write to the same options whose change brought the call.
void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    if (m_pSidebarOptions) {
        // Saved tactics come back as they were saved; the server hears of them through the options' own load.
        const zarno::config::TSidebarPanelsOptions& Options = m_pSidebarOptions->getSidebarPanelsOptions();
        m_AttackMode = Options.combatMode;
        m_ChaseOpponents = Options.chaseModeEnabled;
    }
    // The three signals go out without a comparison. With no options loaded, the tactics keep
    // their values and inventoryMinimized answers false.
    Q_EMIT inventoryMinimizedChanged();
    Q_EMIT combatModeChanged();
    Q_EMIT chaseModeChanged();
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    // A weak pointer does not keep the creature alive; readPlayerData locks it at each use.
    m_pPlayerCreature = pPlayer;
    if (const auto pCreature = pPlayer.lock()) {
        // The killer mark and the guild flag are read from the creature and not from the player
        // data, so its signals must trigger the same full read.
        connect(pCreature.get(), &zarno::creatures::TCreature::playerKillerMarkChanged, this,
            &TPlayerInventoryAndStatusController::onPlayerDataChanged);
        connect(pCreature.get(), &zarno::creatures::TCreature::playerGuildFlagChanged, this,
            &TPlayerInventoryAndStatusController::onPlayerDataChanged);
    }
}

// Neither the player data nor the creature says here what changed; readPlayerData finds out by
// comparing with the cached members.
void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    try {
        readPlayerData();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory panel could not read the player data:" << Error.what();
    }
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    // Without a panel item there is no view to fill, and without a session there is nothing to
    // fill it with.
    if (!m_pGameSession || panelQuickItem() == nullptr) {
        return;
    }
    if (const auto pRenderProvider = m_pGameSession->getContainerRenderProvider()) {
        for (const auto& [Slot, Information] : pRenderProvider->inventorySlotRenderInfos()) {
            // The provider's slot ids come from outside this panel: only those of the panel's slots count.
            const int SlotId = static_cast<int>(Slot);
            if (!isValidSlot(SlotId) || SlotId >= m_SlotInformations.size()) {
                continue;
            }
            // The cast holds because setPanelQuickItem puts objects of this type only into the
            // list.
            static_cast<zarno::container::TContainerSlotQmlInformation*>(m_SlotInformations.at(SlotId))
                ->setSlotInformation(Information);
        }
    }
    // The contents under a resting pointer may have changed, and with them the action a left click
    // would take.
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::updateSlotsWithTimestamp(qint64 Timestamp)
{
    // Needs no session: the time only goes to the slot objects, and the list is empty until a
    // panel item has been set.
    for (QObject* pObject : m_SlotInformations) {
        static_cast<zarno::container::TContainerSlotQmlInformation*>(pObject)->updateWithTimestamp(Timestamp);
    }
}

void TPlayerInventoryAndStatusController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    try {
        // Slot numbers arrive from QML as plain integers, so an invalid one is dropped before
        // anything is looked up with it.
        if (m_pGameSession && isValidSlot(SlotIDRaw)) {
            clickSlot(SlotIDRaw, MouseButtonRaw, KeyboardModifiersRaw);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory slot click failed:" << Error.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    if (!isValidSlot(SlotIDRaw)) {
        return;
    }
    // Stored before the cursor update at the end, which reads it to know whose actions to ask for.
    m_HoveredSlot = SlotIDRaw;
    if (const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance()) {
        pCursor->onEnterRegion(TMouseCursorController::Container);
    }
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    if (!isValidSlot(SlotIDRaw)) {
        return;
    }
    // A late exit of the slot left before keeps the slot entered since.
    if (m_HoveredSlot == SlotIDRaw) {
        m_HoveredSlot = -1;
    }
    // The region is left for each valid exit, matching the enter in onSlotEntered. If slot 4 is
    // entered before the exit of slot 3 arrives, the region sees two enters and one exit, and slot
    // 4 stays the hovered one.
    if (const std::shared_ptr<TMouseCursorController> pCursor = TMouseCursorController::instance()) {
        pCursor->onExitRegion(TMouseCursorController::Container);
    }
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    try {
        if (!m_pGameSession || !isValidSlot(SlotIDRaw)) {
            return;
        }
        // The slot's own actions decide whether it can be dragged: without a move action no drag
        // starts. The move action becomes the payload, which dropOnSlot or another drop target
        // takes out again.
        const auto pMove = zarno::input::firstActionOfType<zarno::input::TGameActionMoveObject>(
            slotGameActions(SlotIDRaw), zarno::input::TGameActionMoveObject::Type);
        QQuickItem* pItem = panelQuickItem();
        if (!pMove || pItem == nullptr) {
            return;
        }
        // The drag controller is looked up through the QML context of the panel item, which is why
        // dragging needs that item.
        if (TDragAndDropController* pDragAndDrop
            = TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(pItem))) {
            pDragAndDrop->startDrag(pSource, pMove);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory drag failed:" << Error.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    try {
        if (m_pGameSession && isValidSlot(SlotIDRaw)) {
            dropOnSlot(SlotIDRaw);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory drop failed:" << Error.what();
    }
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    try {
        if (!m_pGameSession || !isValidSlot(SlotIDRaw)) {
            return;
        }
        // A slot that offers no such action ignores the selection, and nothing is published.
        const auto pSelected = zarno::input::firstActionOfType<zarno::input::TGameActionTargetSelected>(
            slotGameActions(SlotIDRaw), input::GAMEACTION_TargetSelected);
        if (pSelected) {
            Q_EMIT publishGameAction(pSelected);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Inventory target selection failed:" << Error.what();
    }
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_StopPlayer));
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(
    bool InRestingArea, bool HasBonus, QString BonusText)
{
    // A rebuild replaces every icon object, so a report that repeats all three values is dropped.
    if (InRestingArea == m_InRestingArea && HasBonus == m_RestingAreaHasBonus && BonusText == m_RestingAreaBonusText) {
        return;
    }
    m_InRestingArea = InRestingArea;
    m_RestingAreaHasBonus = HasBonus;
    m_RestingAreaBonusText = BonusText;
    rebuildStateIcons();
}

void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    if (!m_pClientOptions) {
        return;
    }
    // Both options are read once and then applied to each slot object. setPanelQuickItem calls
    // this for new objects, the options signal for existing ones.
    const bool ShowExpire = m_pClientOptions->getBoolOption(zarno::config::EClientOption::showExpireInInventory);
    const bool ShowWhenUnused = m_pClientOptions->getBoolOption(zarno::config::EClientOption::showExpireWhenUnused);
    for (QObject* pObject : m_SlotInformations) {
        auto* pSlot = static_cast<zarno::container::TContainerSlotQmlInformation*>(pObject);
        if (pSlot->showExpire() != ShowExpire) {
            pSlot->setShowExpire(ShowExpire);
        }
        pSlot->setShowExpireWhenUnused(ShowWhenUnused);
    }
}

TPlayerInventoryAndStatusController::TGameActionList TPlayerInventoryAndStatusController::slotGameActions(
    int SlotId) const
{
    // No session, no provider, slot 0 and negative numbers all give an empty list, which callers
    // treat as nothing offered. The sign is tested before the cast, since -1 would become
    // 4294967295.
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    return pProvider && SlotId > 0 ? pProvider->inventorySlotActions(static_cast<quint32>(SlotId)) : TGameActionList();
}

// Reacts to tactics, movement and capacity actions and ignores other types. Cases that need a
// value cast dynamically, so an action whose class does not fit its type number has no effect. The
// caller guarantees an action and a session.
void TPlayerInventoryAndStatusController::handleGameActionOfType(
    const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    switch (pGameAction->type()) {
    case zarno::input::TGameActionSetCombatMode::Type:
        if (const auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetCombatMode>(pGameAction)) {
            // Modes outside 1 to 3 are neither saved nor published: 3 passes, 4 and 0 do not.
            if (pSet->mode() >= 1 && pSet->mode() <= 3) {
                requestAttackMode(pSet->mode());
            }
        }
        break;
    case zarno::input::TGameActionSetPvPMode::Type:
        if (const auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetPvPMode>(pGameAction)) {
            // PvP modes begin at 0, unlike the combat modes, so 0 is valid here.
            if (pSet->mode() >= 0 && pSet->mode() <= 3) {
                setPvPMode(pSet->mode());
            }
        }
        break;
    case zarno::input::TGameActionSetChaseMode::Type:
        if (const auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetChaseMode>(pGameAction)) {
            // Shares the path of the panel's button, so asking for the state that already holds
            // publishes nothing.
            onChaseModeChangeRequested(pSet->chase() != 0);
        }
        break;
    case input::GAMEACTION_ToggleChaseOpponents:
        onToggleChaseMode();
        break;
    case input::GAMEACTION_ToggleSecureMode:
        setSecureMode(!m_SecureModeEnabled);
        break;
    case zarno::input::TGameActionSetSecureMode::Type:
        if (const auto pSet = std::dynamic_pointer_cast<zarno::input::TGameActionSetSecureMode>(pGameAction)) {
            setSecureMode(pSet->secure() != 0);
        }
        break;
    case input::GAMEACTION_PlayerStartedMovement: {
        // Walking away from an attack target ends the chase unless the player wants to keep chasing. A creature
        // followed is no target: the walk ends the follow itself, and the chase mode stays as the player set it.
        const auto pCreatureStorage = m_pGameSession->getCreatureStorage();
        const bool AutoChase
            = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::autoChaseEnabled);
        // setChaseMode stands last because it changes state: it runs only with auto chase off and
        // an attack target set. It returns true only if the chase was on, so further steps do not
        // publish again.
        if (!AutoChase && pCreatureStorage && pCreatureStorage->getAttackTargetID() != 0 && setChaseMode(false)) {
            publishTactics();
        }
        break;
    }
    case input::GAMEACTION_ShowCapacityWarning: {
        const auto pPlayerData = m_pGameSession->getPlayerData();
        // The warning goes on to the view only while the flag in the player data is clear; without
        // player data it is dropped.
        if (pPlayerData && !pPlayerData->getCapacityWarningFlag()) {
            Q_EMIT showCapacityWarning();
        }
        break;
    }
    default:
        break;
    }
}

// Narrows the slot's actions to the types listed above and lets the mapper choose one by button
// and modifier keys. The choice is published, unless it is the context menu, which is opened here
// from the same narrowed list.
void TPlayerInventoryAndStatusController::clickSlot(int SlotId, int MouseButton, int KeyboardModifiers)
{
    const TGameActionList Offered
        = zarno::input::selectGameActionsByType(slotGameActions(SlotId), InventorySlotActionTypes);
    // Without a mapper no button has a meaning, so the click is ignored.
    if (!m_pMouseInputToGameActionMapper) {
        return;
    }
    const std::shared_ptr<zarno::input::IGameAction> pAction
        = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            InventoryMouseContext, MouseButton, KeyboardModifiers, Offered);
    if (!pAction) {
        return;
    }
    if (pAction->type() != input::GAMEACTION_ContextMenu) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    // The menu works on a copy without ContextMenu, which would only open the menu again, and
    // without SmartClick. The separators stay, and the order of this list is the order handed on
    // for the entries.
    std::vector<int> MenuTypes = InventorySlotActionTypes;
    removeFirstInventoryActionType(MenuTypes, input::GAMEACTION_ContextMenu);
    removeFirstInventoryActionType(MenuTypes, input::GAMEACTION_SmartClick);
    if (Offered.empty()) {
        return;
    }
    const TGameActionList MenuActions = orderGameActionsForContextMenu(Offered, MenuTypes);
    const std::shared_ptr<TContextMenuController> pMenu = TContextMenuController::instance();
    // The menu gets the mapper and the context number as well as the actions; with no entries left
    // it is not shown.
    if (!MenuActions.empty() && pMenu) {
        pMenu->showForGameActionProvider(MenuActions, InventoryMouseContext, m_pMouseInputToGameActionMapper);
    }
}

void TPlayerInventoryAndStatusController::dropOnSlot(int SlotId)
{
    QQuickItem* pItem = panelQuickItem();
    TDragAndDropController* pDragAndDrop
        = pItem != nullptr ? TDragAndDropController::fromQmlContext(QQmlEngine::contextForObject(pItem)) : nullptr;
    if (pDragAndDrop == nullptr) {
        return;
    }
    // Taking the payload comes before the destination is set, and an empty one means that nothing
    // suitable was being dragged.
    const std::shared_ptr<zarno::input::TGameActionMoveObject> pMove = pDragAndDrop->takeDraggedPayload();
    if (!pMove) {
        return;
    }
    // The move action was made when the drag began; the drop completes it with this slot as its
    // destination.
    pMove->setDestinationLocationContext(std::make_shared<zarno::input::TLocationInventoryGameActionContext>(SlotId));
    // The option supplies only the default. It goes to resolveStackMoveAction together with the
    // modifier keys, and what that returns is published in place of the raw move.
    const bool DefaultIsMoveAll = m_pClientOptions
        && m_pClientOptions->getBoolOption(zarno::config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    Q_EMIT publishGameAction(resolveStackMoveAction(pMove, pDragAndDrop->keyboardModifiers(), DefaultIsMoveAll));
}

// Compares the player's values with the cached members and signals what differs; combat, chase and
// secure mode are signalled at every read. Changes that affect icons are collected in
// RebuildStates, so one read rebuilds them at most once.
void TPlayerInventoryAndStatusController::readPlayerData()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData) {
        return;
    }
    const int Soulpoints = pPlayerData->getSoulpoints();
    if (Soulpoints != m_Soulpoints) {
        m_Soulpoints = Soulpoints;
        Q_EMIT soulpointsChanged();
    }
    // The capacity sub-record's limits: a base limit below the limit means a boost.
    const quint32 Capacity = static_cast<quint32>(pPlayerData->getFreeCapacity());
    // A base of 400 with a total of 450 counts as boosted, 400 with 400 does not. Free capacity
    // and boost share one signal, so either change sends it.
    const bool HasCapacityBoost = pPlayerData->getBaseCapacity() < pPlayerData->getTotalCapacity();
    if (Capacity != m_Capacity || HasCapacityBoost != m_HasCapacityBoost) {
        m_Capacity = Capacity;
        m_HasCapacityBoost = HasCapacityBoost;
        Q_EMIT capacityChanged();
    }
    bool RebuildStates = false;
    // The comparison respects order, so the same states in a different order also cause a rebuild.
    std::vector<int> States;
    for (const quint32 State : pPlayerData->getPlayerStates()) {
        States.push_back(static_cast<int>(State));
    }
    if (States != m_PlayerStates) {
        m_PlayerStates = States;
        RebuildStates = true;
    }
    // A set ignores order and duplicates: 3, 1, 1 equals 1, 3 and sends no signal.
    std::set<int> Blessings;
    for (const quint16 Blessing : pPlayerData->getBlessings()) {
        Blessings.insert(Blessing);
    }
    if (Blessings != m_Blessings) {
        m_Blessings = Blessings;
        Q_EMIT blessingChanged();
    }
    const quint32 Completion = pPlayerData->getBlessingCompletion();
    // 2 gives green, 1 gold and any other value, 0 included, grey. The colour shares the signal of
    // the blessings, so one read can send it twice.
    const QString Colour = Completion == 2 ? QStringLiteral("green")
        : Completion == 1                  ? QStringLiteral("gold")
                                           : QStringLiteral("grey");
    if (Colour != m_BlessingButtonColor) {
        m_BlessingButtonColor = Colour;
        Q_EMIT blessingChanged();
    }
    // What the server reports is saved, but not sent back to it.
    setAttackMode(static_cast<int>(pPlayerData->getAttackMode()));
    setChaseMode(pPlayerData->getChaseMode());
    // Written directly, because setSecureMode would publish a changed value. The PvP mode below
    // avoids its setter for the same reason.
    m_SecureModeEnabled = pPlayerData->getSecureMode();
    Q_EMIT secureModeEnabledChanged();
    const int PvPMode = static_cast<int>(pPlayerData->getPvpMode());
    if (PvPMode != m_PvPMode) {
        m_PvPMode = PvPMode;
        Q_EMIT pvpModeChanged();
    }
    const bool ExpertMode = pPlayerData->getExportModeButtonFlag();
    if (ExpertMode != m_ExpertModeButtonEnabled) {
        m_ExpertModeButtonEnabled = ExpertMode;
        Q_EMIT exportModeButtonEnableChanged();
    }
    // Hungry means that no food time is left: 0 seconds is hungry, 1 second is not.
    const bool Hungry = pPlayerData->getFoodSeconds() == 0;
    if (Hungry != m_Hungry) {
        m_Hungry = Hungry;
        RebuildStates = true;
    }
    // When the creature no longer exists, the last known mark and flag stay, and their icons with
    // them.
    if (const auto pCreature = m_pPlayerCreature.lock()) {
        if (pCreature->getPlayerKillerFlag() != m_PlayerKillerMark) {
            m_PlayerKillerMark = pCreature->getPlayerKillerFlag();
            RebuildStates = true;
        }
        if (pCreature->getGuildFlag() != m_GuildFlag) {
            m_GuildFlag = pCreature->getGuildFlag();
            RebuildStates = true;
        }
    }
    if (RebuildStates) {
        rebuildStateIcons();
    }
}

// Builds the icons anew from the cached members and never asks the session, so a caller updates
// its members first and then calls this.
void TPlayerInventoryAndStatusController::rebuildStateIcons()
{
    // The view still shows the old icons until it has the new list.
    const QList<QObject*> OldInformations = m_StateInformations;
    m_StateInformations.clear();
    TPlayerStateInputs Inputs;
    Inputs.States = m_PlayerStates;
    Inputs.InRestingArea = m_InRestingArea;
    Inputs.RestingAreaHasBonus = m_RestingAreaHasBonus;
    // Any guild flag other than 0 counts as guild war.
    Inputs.GuildWar = m_GuildFlag != 0;
    Inputs.Hungry = m_Hungry;
    Inputs.PlayerKillerMark = m_PlayerKillerMark;
    Inputs.RestingAreaBonusText = m_RestingAreaBonusText;
    buildPlayerStateInfos(m_StateInformations, Inputs);
    // The new list is complete before the signal goes out, since a view that reads it in answer
    // must not find it half filled.
    Q_EMIT playerStatesChanged();
    qDeleteAll(OldInformations);
}

// Stores and saves only a change but signals every time, so the view reads the mode again even
// when a request changed nothing. The result leaves publishing to the caller: requestAttackMode
// publishes, readPlayerData does not.
bool TPlayerInventoryAndStatusController::setAttackMode(int AttackMode)
{
    const bool Changed = AttackMode != m_AttackMode;
    if (Changed) {
        // The member must be set before the save, as saveTactics writes the members. If the
        // options then announce a change, applying them finds the same value.
        m_AttackMode = AttackMode;
        saveTactics();
    }
    Q_EMIT combatModeChanged();
    return Changed;
}

// Follows the same pattern as setAttackMode: the result tells whether the value changed, and
// publishing is left to the caller.
bool TPlayerInventoryAndStatusController::setChaseMode(bool ChaseOpponents)
{
    const bool Changed = ChaseOpponents != m_ChaseOpponents;
    if (Changed) {
        m_ChaseOpponents = ChaseOpponents;
        saveTactics();
    }
    Q_EMIT chaseModeChanged();
    return Changed;
}

// Secure mode is not part of what saveTactics stores. An unchanged value is signalled but not
// published; a changed one is published here.
void TPlayerInventoryAndStatusController::setSecureMode(bool Enabled)
{
    if (Enabled == m_SecureModeEnabled) {
        Q_EMIT secureModeEnabledChanged();
        return;
    }
    m_SecureModeEnabled = Enabled;
    Q_EMIT secureModeEnabledChanged();
    publishTactics();
}

// An unchanged mode is neither signalled nor published. The range is not tested here: the buttons
// pass 0 to 3, and handleGameActionOfType tests its value beforehand.
void TPlayerInventoryAndStatusController::setPvPMode(int PvPMode)
{
    if (PvPMode == m_PvPMode) {
        return;
    }
    m_PvPMode = PvPMode;
    Q_EMIT pvpModeChanged();
    publishTactics();
}

void TPlayerInventoryAndStatusController::saveTactics()
{
    // Without a session's options the tactics live only in the members.
    if (!m_pSidebarOptions) {
        return;
    }
    // The record is read afresh, so the minimized state and the other fields survive. Only attack
    // and chase mode are stored.
    zarno::config::TSidebarPanelsOptions Options = m_pSidebarOptions->getSidebarPanelsOptions();
    Options.combatMode = m_AttackMode;
    Options.chaseModeEnabled = m_ChaseOpponents;
    m_pSidebarOptions->setSidebarPanelsOptions(Options);
}

// The four settings travel together, so a change to one also sends the current values of the
// others. Attack mode 2 with chase on, secure mode off and PvP mode 0 is sent as 2, 1, 0, 0.
// Members must therefore be updated before the call.
void TPlayerInventoryAndStatusController::publishTactics()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetTactics>(
        m_AttackMode, m_ChaseOpponents ? 1 : 0, m_SecureModeEnabled ? 1 : 0, m_PvPMode));
}

// The way for requests by button or game action: choosing the mode that is already set signals the
// view but publishes nothing.
void TPlayerInventoryAndStatusController::requestAttackMode(int AttackMode)
{
    if (setAttackMode(AttackMode)) {
        publishTactics();
    }
}

} // namespace zarno::gamewindow
