/*
 * Opens, closes and updates the widgets in the sidebars of the game window and keeps their
 * arrangement in the character's sidebar options. Toggles arrive as game actions in
 * handleGameAction, while trade and depot search widgets follow signals of the session's protocol
 * handlers. An opened widget belongs to a member, to m_WidgetsByType or to the battle list
 * storage, and its close signal leads back to a closing slot here. Changes end in
 * saveCurrentOpenWidgets, which stores the layout read from the open sidebars; loaded or changed
 * options lead to restoreStoredLayout, which empties the sidebars and replays the layout as game
 * actions. Saving is held back while m_IsRestoring is set or m_pSidebarOptions is empty, so bulk
 * closing has to set up one of the two first.
 */
#include "gamewindow/sidebars/TSidebarWidgetsManager.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/analysers/TBossTrackerWidgetController.h"
#include "gamewindow/analysers/TCreatureTrackerModel.h"
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TPartyHuntWidgetController.h"
#include "gamewindow/analysers/TProgressWidgetController.h"
#include "gamewindow/container/TContainerController.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/container/TDepotSearchWidgetController.h"
#include "gamewindow/imbuing/TImbuementTrackerWidgetController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"
#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TSidebarController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gamewindow/sidebars/TVipWidgetController.h"
#include "gamewindow/status/TSkillsWidgetController.h"
#include "gamewindow/status/TSpellListWidgetController.h"
#include "gamewindow/status/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/objects/TGameActionOpenContainerInSpecificSidebar.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <QColor>
#include <QQuickItem>

#include <algorithm>
#include <exception>
#include <tuple>
#include <type_traits>

namespace zarno::gamewindow {

namespace {

// A window narrower than this plus one sidebar width per stored sidebar opens one sidebar only.
constexpr int RestoreGameViewMinimumWidth = 240;
const QColor NeedPremiumStatusLineColor(24, 114, 195);

// (type, instance, position in the sidebar) of one widget while a layout is captured.
using TCapturedWidget = std::tuple<int32_t, int32_t, int>;

} // namespace

// The connections made here last as long as the manager and are collected in m_Connections; those
// that depend on a session go into m_GameSessionConnections and are made anew by setGameSession. A
// null sidebar manager or container storage is accepted, and its connections are then left out.
TSidebarWidgetsManager::TSidebarWidgetsManager(const std::shared_ptr<TSidebarManager>& pSidebarManager,
    const std::shared_ptr<TContainerStorageController>& pContainerStorageController,
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
    const std::shared_ptr<zarno::input::TEventFilterManager>& pEventFilterManager,
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pFileSystemHelper,
    zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowQuickItem)
    : QObject(nullptr)
    , m_pSidebarManager(pSidebarManager)
    , m_pContainerStorageController(pContainerStorageController)
    , m_pMouseInputToGameActionMapper(pMouseInputToGameActionMapper)
    , m_pEventFilterManager(pEventFilterManager)
    , m_pClientOptions(pClientOptions)
    , m_pFileSystemHelper(pFileSystemHelper)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_BattleListControllerStorage(pSidebarManager, pMouseInputToGameActionMapper, pGameWindowQuickItem)
{
    registerWidgetTypeMetaType();
    // Registered under its qualified name so that signals carrying the id can be delivered through
    // queued connections and the value can be held in a QVariant.
    qRegisterMetaType<TSidebarID>("zarno::gamewindow::TSidebarID");

    if (m_pSidebarManager) {
        m_Connections.add(connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    }
    // A container that leaves the storage changes the layout without any closing slot of this
    // class being run, so the save hangs on the storage's own signal.
    if (m_pContainerStorageController) {
        m_Connections.add(
            connect(m_pContainerStorageController.get(), &TContainerStorageController::containerRemovedFromStorage,
                this, &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    }
    m_Connections.add(connect(&m_BattleListControllerStorage, &TBattleListControllerStorage::publishGameAction, this,
        &TSidebarWidgetsManager::publishGameAction));
    // The battle lists announce themselves through the same two signals as the other widgets, so a
    // listener on the manager needs no connection to the storage.
    m_Connections.add(connect(&m_BattleListControllerStorage, &TBattleListControllerStorage::widgetVisible, this,
        &TSidebarWidgetsManager::widgetVisible));
    m_Connections.add(connect(&m_BattleListControllerStorage, &TBattleListControllerStorage::widgetHidden, this,
        &TSidebarWidgetsManager::widgetHidden));
    m_Connections.add(
        connect(&m_BattleListControllerStorage, &TBattleListControllerStorage::battleListRemovedFromStorage, this,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    // The manager listens to its own signals. A widget opened by toggleWidget, by toggleMapWidget
    // or by the battle list storage thus passes through the same handler, and the opening code
    // needs no special case for the imbuement tracker.
    m_Connections.add(
        connect(this, &TSidebarWidgetsManager::widgetVisible, this, &TSidebarWidgetsManager::onWidgetVisible));
    m_Connections.add(
        connect(this, &TSidebarWidgetsManager::widgetHidden, this, &TSidebarWidgetsManager::onWidgetHidden));
}

// The members go in reverse order: single-instance widgets, the battle lists, the request-driven widgets and the
// map-held ones. Nothing is saved and nothing is announced.
TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // The members are destroyed after this body has run, and widgets leaving their sidebars can
    // still set off signals then. Cutting the connections first keeps a save from walking through
    // members that are already gone.
    m_Connections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

// Moves the manager to another session, or to none when the pointer is null. Connections and
// options of the old session go first, then the widgets, and after that the new session's handlers
// are connected. The new layout comes later, when the configuration manager reports the
// character's configuration as loaded.
void TSidebarWidgetsManager::setGameSession(std::shared_ptr<zarno::game::IGameSession> pSession)
{
    m_GameSessionConnections.disconnectAll();
    // This has to happen before closeAllWidgets. Each closing calls saveCurrentOpenWidgets, which
    // returns without options; with the old ones still in place, the shrinking layout would be
    // written over the previous character's stored one.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pSession);

    // The new session is already in place here, but its options are not, so the closing slots run
    // without storing a layout.
    closeAllWidgets();

    if (m_pGameSession) {
        const auto pConfigurationManager = m_pGameSession->getCharacterConfigurationManager();
        if (pConfigurationManager) {
            m_pSidebarOptions = pConfigurationManager->getSidebarOptions();
        }
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
            m_GameSessionConnections.add(
                connect(pHandler.get(), &zarno::trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget, this,
                    &TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest));
            m_GameSessionConnections.add(
                connect(pHandler.get(), &zarno::trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget,
                    this, &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest));
        }
        if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
            m_GameSessionConnections.add(
                connect(pHandler.get(), &zarno::trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget,
                    this, &TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest));
            m_GameSessionConnections.add(connect(pHandler.get(),
                &zarno::trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget, this,
                &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest));
        }
        // Two signals lead to the same restore: the configuration being loaded for a character and
        // a later change of the options. Running it twice for one layout is harmless, because the
        // restore ends early when the open layout equals the stored one.
        if (pConfigurationManager) {
            m_GameSessionConnections.add(connect(pConfigurationManager.get(),
                &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged,
                    this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
            m_GameSessionConnections.add(connect(pHandler.get(),
                &zarno::container::TContainerProtocolMessageHandler::requestOpenDepotSearchWidget, this,
                &TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest));
            m_GameSessionConnections.add(connect(pHandler.get(),
                &zarno::container::TContainerProtocolMessageHandler::requestCloseDepotSearchWidget, this,
                &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest));
        }
    }

    // Stands outside the session check, so the battle lists are also told when there is no session
    // any more.
    m_BattleListControllerStorage.connectToGameSession(m_pGameSession);
}

// Exchanges the premium storage while widgets may be open. The old storage is disconnected before
// the pointer is replaced, since afterwards there would be nothing left to disconnect from and its
// changes would still reach this manager.
void TSidebarWidgetsManager::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pPremiumTimeStorage) {
        disconnect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TSidebarWidgetsManager::onPremiumTimeChanged);
    }
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);

    if (m_pPremiumTimeStorage) {
        connect(m_pPremiumTimeStorage.get(), &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TSidebarWidgetsManager::onPremiumTimeChanged);
        // The new storage may already say that there is no premium, and no change signal has to
        // follow for that. The hunting session widget is therefore checked at once, by the same
        // rule as in onPremiumTimeChanged. A null storage leaves an open widget alone.
        if (!m_pPremiumTimeStorage->isPremium() && m_pHuntingSessionAnalyserWidgetController) {
            onHuntingSessionAnalyserWidgetClosed(false);
        }
    }

    m_BattleListControllerStorage.setPremiumTimeStorage(m_pPremiumTimeStorage);
    // The widgets from here on are those opened with the TakesPremium flag. prepareOpenedWidget
    // gives them the storage once, at opening, so a widget that gets this flag also needs an entry
    // here; otherwise it would keep the old storage after an exchange.
    if (m_pSkillsWidgetController) {
        m_pSkillsWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pImpactAnalyserWidgetController) {
        m_pImpactAnalyserWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pProgressAnalyserWidgetController) {
        m_pProgressAnalyserWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pLootAnalyserWidgetController) {
        m_pLootAnalyserWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pWasteAnalyserWidgetController) {
        m_pWasteAnalyserWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pAnalyticsSelectorWidgetController) {
        m_pAnalyticsSelectorWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pPartyHuntAnalyserWidgetController) {
        m_pPartyHuntAnalyserWidgetController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

// --- Opening and closing ---

bool TSidebarWidgetsManager::isLoginRampUpFinished() const
{
    // Without a session the ramp-up counts as unfinished, so a widget opened then is not maximized
    // by prepareOpenedWidget.
    return m_pGameSession && m_pGameSession->isLoginRampUpFinished();
}

// No storage counts as no premium, so the hunting session widget cannot be opened before a storage
// has been set.
bool TSidebarWidgetsManager::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Gives null in two cases: the type was never opened, or it was closed and its entry remained
// without a widget. Callers can therefore treat the result as the answer to whether the widget is
// open.
TSidebarWidgetControllerBase* TSidebarWidgetsManager::mapWidget(EWidgetType Type) const
{
    const auto It = m_WidgetsByType.find(Type);
    return It != m_WidgetsByType.end() ? It->second.get() : nullptr;
}

QQmlEngine* TSidebarWidgetsManager::qmlEngine() const
{
    return m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
}

// Shared last step for a widget that exists but has no place yet: its signals are connected, then
// it receives the session, the premium storage if flagged, and its expanded state. OnClosed is
// whatever the owner needs to run when the widget asks to be closed. The caller puts the widget
// into a sidebar afterwards.
template <int Flags, typename TController, typename TOnClosed>
void TSidebarWidgetsManager::prepareOpenedWidget(TController* pWidget, TOnClosed OnClosed)
{
    // Queued: the controller is deleted on a later turn of the event loop, never inside its own signal.
    connect(pWidget, &TSidebarWidgetControllerBase::widgetClosed, this, OnClosed, Qt::QueuedConnection);
    // The flags are template arguments, so the branch of an unset flag is not instantiated. A
    // controller without publishGameAction or setPremiumTimeStorage can thus use this function, as
    // the unjustified points widget does with flags 0.
    if constexpr ((Flags & ForwardsActions) != 0) {
        connect(pWidget, &TController::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    }
    // The choice is made by controller type and not by a flag, because connectAnalyticsSelector
    // takes this one class and would not compile for the others.
    if constexpr (std::is_same_v<TController, TAnalyticsSelectorWidgetController>) {
        connectAnalyticsSelector(pWidget);
    }
    pWidget->connectToGameSession(m_pGameSession);
    if constexpr ((Flags & TakesPremium) != 0) {
        pWidget->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    // A widget opened during play always opens expanded; during the ramp-up its own options decide.
    if (isLoginRampUpFinished()) {
        pWidget->maximize();
    }
}

template <typename TController, typename TCreate>
bool TSidebarWidgetsManager::createWidget(std::unique_ptr<TController>& pWidget, const char* Name, TCreate Create)
{
    // Reached from a click in QML through the router: a document that does not load must not throw through the
    // event loop. The widget stays closed.
    try {
        // If Create throws, the assignment is not reached and pWidget keeps what it had before.
        // Callers rely on the returned bool to leave before they use the pointer.
        pWidget = Create();
        return true;
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Sidebar widget" << Name << "could not be created:" << Error.what();
        return false;
    }
}

// Opens or closes a widget held in a member of its own. pMember refers to that member, so its
// state decides between the two. ClosedSlot serves both the second toggle and the widget's own
// close signal, which gives both ways the same saving and announcing. Create is run only when the
// widget really has to be built.
template <int Flags, typename TController, typename TCreate>
void TSidebarWidgetsManager::toggleWidget(std::unique_ptr<TController>& pMember, EWidgetType Type,
    TSidebarID TargetSidebarId, void (TSidebarWidgetsManager::*ClosedSlot)(bool), TCreate Create)
{
    // A toggle of an open widget closes it and never moves it, whatever the target.
    if (pMember) {
        (this->*ClosedSlot)(true);
        return;
    }
    // The test comes after the closing branch, so a widget that is open can still be closed
    // without premium. It also stands before the creation, so a refused opening costs no QML
    // document and leaves just a status line message.
    if (Type == HUNTING_SESSION_ANALYSER && !hasPremium()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
            qtTrId("battlelist_need_premium"), NeedPremiumStatusLineColor));
        return;
    }
    std::unique_ptr<TController> pWidget;
    if (!createWidget(pWidget, TController::staticMetaObject.className(), Create)) {
        return;
    }
    // The member is filled before the widget goes into the sidebar. When the placement reports a
    // changed configuration, the save that follows reads the members and would leave this widget
    // out if it were still held by the local pointer.
    pMember = std::move(pWidget);
    // Closing from the widget itself passes true, so its options are saved just as with a second
    // toggle.
    prepareOpenedWidget<Flags>(pMember.get(), [this, ClosedSlot]() { (this->*ClosedSlot)(true); });
    if (m_pSidebarManager) {
        m_pSidebarManager->addWidgetToSidebar(TargetSidebarId, pMember.get());
    }
    // Announced last, when the widget is connected and placed, so listeners meet a finished
    // widget. A failed or refused opening returns earlier and announces nothing.
    Q_EMIT widgetVisible(Type);
}

// The counterpart of toggleWidget for widgets held in m_WidgetsByType. The type is the key, so one
// closing slot with the type as argument replaces a slot per widget.
template <int Flags, typename TController, typename TCreate>
void TSidebarWidgetsManager::toggleMapWidget(EWidgetType Type, TSidebarID TargetSidebarId, TCreate Create)
{
    if (mapWidget(Type)) {
        onWidgetClosed(Type, true);
        return;
    }
    std::unique_ptr<TController> pWidget;
    if (!createWidget(pWidget, TController::staticMetaObject.className(), Create)) {
        return;
    }
    prepareOpenedWidget<Flags>(pWidget.get(), [this, Type]() { onWidgetClosed(Type, true); });
    // The raw pointer is taken before the move, because pWidget is empty afterwards, and it keeps
    // the concrete type that the map entry, seen through the base class, no longer shows.
    TController* pPlaced = pWidget.get();
    // Fills either a new entry or the empty one left by an earlier closing, since mapWidget has
    // just reported that no widget is open for the type.
    m_WidgetsByType[Type] = std::move(pWidget);
    if (m_pSidebarManager) {
        m_pSidebarManager->addWidgetToSidebar(TargetSidebarId, pPlaced);
    }
    Q_EMIT widgetVisible(Type);
}

// Common end of the toggled widgets. The order matters: the options are saved while the controller
// still exists, then the controller goes, then the layout is stored without it, and the
// announcement comes last. An empty member passes through as well and still causes the save
// attempt and widgetHidden, so listeners must accept widgetHidden for a widget that was not open.
template <typename TController>
void TSidebarWidgetsManager::closeWidget(
    std::unique_ptr<TController>& pMember, EWidgetType Type, bool SaveWidgetOptions)
{
    if (pMember && SaveWidgetOptions) {
        pMember->saveWidgetOptions();
    }
    // The member is empty before the controller goes; its destructor takes the item out of the sidebar.
    pMember.reset();
    saveCurrentOpenWidgets();
    Q_EMIT widgetHidden(Type);
}

// Keeps the selector's view of the open analysers current. It is run from prepareOpenedWidget,
// before the selector has a session or a place. The selector is the receiver of both connections,
// so Qt drops them when it is destroyed and closing it needs no cleanup here.
void TSidebarWidgetsManager::connectAnalyticsSelector(TAnalyticsSelectorWidgetController* pSelector)
{
    connect(
        this, &TSidebarWidgetsManager::widgetVisible, pSelector, &TAnalyticsSelectorWidgetController::onWidgetVisible);
    connect(
        this, &TSidebarWidgetsManager::widgetHidden, pSelector, &TAnalyticsSelectorWidgetController::onWidgetHidden);
    // The analysers already open: the selector learns of later ones through the two signals.
    const std::pair<bool, EWidgetType> OpenAnalysers[] = {
        { m_pLootTrackingWidgetController != nullptr, LOOT_TRACKER },
        { m_pLootAnalyserWidgetController != nullptr, LOOT_ANALYSER },
        { m_pWasteAnalyserWidgetController != nullptr, WASTE_ANALYSER },
        { m_pImpactAnalyserWidgetController != nullptr, IMPACT_ANALYSER },
        { m_pDamageInputAnalyserWidgetController != nullptr, DAMAGE_INPUT_ANALYSER },
        { m_pHuntingSessionAnalyserWidgetController != nullptr, HUNTING_SESSION_ANALYSER },
        { m_pProgressAnalyserWidgetController != nullptr, XP_ANALYSER },
        { m_pPartyHuntAnalyserWidgetController != nullptr, PARTY_HUNT_ANALYSER },
        { m_pBossTrackerWidgetController != nullptr, BOSS_COOLDOWNS },
    };
    // Open analysers are reported through the slot that later signals will use, so the selector
    // has one way to learn of them. With the loot tracker and the impact analyser open, for
    // example, it gets two calls and ends up as if it had been there when they opened.
    for (const auto& [IsOpen, Type] : OpenAnalysers) {
        if (IsOpen) {
            pSelector->onWidgetVisible(Type);
        }
    }
}

void TSidebarWidgetsManager::onToggleSkillsWidget(TSidebarID TargetSidebarId)
{
    // The toggles below share this pattern: flags for what the controller offers, the owning
    // member, the type for the announcements, the closing slot and a creator. The flags and the
    // member must match what setPremiumTimeStorage hands out, and the closing slot must name the
    // same member and type.
    toggleWidget<ForwardsActions | TakesPremium>(m_pSkillsWidgetController, SKILLS, TargetSidebarId,
        &TSidebarWidgetsManager::onSkillsWidgetClosed,
        [this]() { return std::make_unique<TSkillsWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<0>(m_pUnjustifiedPointsWidgetController, UNJUSTIFIED_POINTS, TargetSidebarId,
        &TSidebarWidgetsManager::onUnjustifiedPointsWidgetClosed,
        [this]() { return std::make_unique<TUnjustifiedPointsWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onTogglePreyWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions>(m_pPreyWidgetController, PREY, TargetSidebarId,
        &TSidebarWidgetsManager::onPreyWidgetClosed,
        [this]() { return std::make_unique<TPreyWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleSpellListWidget(TSidebarID TargetSidebarId)
{
    // Without flags the spell list neither forwards game actions nor receives the premium storage;
    // session, maximizing and closing are still handled as for the others.
    toggleWidget<0>(m_pSpellListWidgetController, SPELL_LIST, TargetSidebarId,
        &TSidebarWidgetsManager::onSpellListWidgetClosed, [this]() {
            return std::make_unique<TSpellListWidgetController>(
                m_pSpellInfoStorage, m_pGameWindowQuickItem, qmlEngine());
        });
}

void TSidebarWidgetsManager::onToggleBossTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions>(m_pBossTrackerWidgetController, BOSS_COOLDOWNS, TargetSidebarId,
        &TSidebarWidgetsManager::onBossTrackerWidgetClosed, [this]() {
            return std::make_unique<TBossTrackerWidgetController>(
                m_pGameWindowQuickItem, qmlEngine(), m_pEventFilterManager);
        });
}

void TSidebarWidgetsManager::onToggleQuestTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions>(m_pQuestTrackerWidgetController, QUEST_TRACKER, TargetSidebarId,
        &TSidebarWidgetsManager::onQuestTrackerWidgetClosed,
        [this]() { return std::make_unique<TQuestTrackerWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleLootTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions>(m_pLootTrackingWidgetController, LOOT_TRACKER, TargetSidebarId,
        &TSidebarWidgetsManager::onLootTrackingWidgetClosed,
        [this]() { return std::make_unique<TLootTrackingWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleLootAnalyserWidget(TSidebarID TargetSidebarId)
{
    // The loot and the waste analyser are two instances of one controller class. The mode passed
    // to the constructor separates them, and each has its own member and type, so both can be open
    // together.
    toggleWidget<ForwardsActions | TakesPremium>(m_pLootAnalyserWidgetController, LOOT_ANALYSER, TargetSidebarId,
        &TSidebarWidgetsManager::onLootAnalyserWidgetClosed, [this]() {
            return std::make_unique<TLootAndWasteWidgetController>(
                TLootAndWasteWidgetController::Loot, m_pGameWindowQuickItem, qmlEngine());
        });
}

void TSidebarWidgetsManager::onToggleWasteAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions | TakesPremium>(m_pWasteAnalyserWidgetController, WASTE_ANALYSER, TargetSidebarId,
        &TSidebarWidgetsManager::onWasteAnalyserWidgetClosed, [this]() {
            return std::make_unique<TLootAndWasteWidgetController>(
                TLootAndWasteWidgetController::Waste, m_pGameWindowQuickItem, qmlEngine());
        });
}

void TSidebarWidgetsManager::onToggleImpactAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions | TakesPremium>(m_pImpactAnalyserWidgetController, IMPACT_ANALYSER,
        TargetSidebarId, &TSidebarWidgetsManager::onImpactAnalyserWidgetClosed,
        [this]() { return std::make_unique<TImpactWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleDamageInputAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions>(m_pDamageInputAnalyserWidgetController, DAMAGE_INPUT_ANALYSER, TargetSidebarId,
        &TSidebarWidgetsManager::onDamageInputAnalyserWidgetClosed,
        [this]() { return std::make_unique<TDamageInputWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleHuntingSessionAnalyserWidget(TSidebarID TargetSidebarId)
{
    // Premium is checked before it opens, so the widget needs no premium storage of its own.
    toggleWidget<ForwardsActions>(m_pHuntingSessionAnalyserWidgetController, HUNTING_SESSION_ANALYSER,
        TargetSidebarId, &TSidebarWidgetsManager::onHuntingSessionAnalyserWidgetClosed, [this]() {
            return std::make_unique<THuntingSessionWidgetController>(
                m_pGameWindowQuickItem, qmlEngine(), m_pFileSystemHelper);
        });
}

void TSidebarWidgetsManager::onToggleProgressAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions | TakesPremium>(m_pProgressAnalyserWidgetController, XP_ANALYSER, TargetSidebarId,
        &TSidebarWidgetsManager::onProgressAnalyserWidgetClosed,
        [this]() { return std::make_unique<TProgressWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onToggleAnalyticsSelectorWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions | TakesPremium>(m_pAnalyticsSelectorWidgetController, ANALYTICS_SELECTOR,
        TargetSidebarId, &TSidebarWidgetsManager::onAnalyticsSelectorWidgetClosed,
        [this]() { return std::make_unique<TAnalyticsSelectorWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

void TSidebarWidgetsManager::onTogglePartyHuntAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget<ForwardsActions | TakesPremium>(m_pPartyHuntAnalyserWidgetController, PARTY_HUNT_ANALYSER,
        TargetSidebarId, &TSidebarWidgetsManager::onPartyHuntAnalyserWidgetClosed,
        [this]() { return std::make_unique<TPartyHuntWidgetController>(m_pGameWindowQuickItem, qmlEngine()); });
}

// Handles the widgets kept in the map. Other types are ignored, so a new map widget needs a case
// here, one in dispatchToggle, and a creator that builds its controller.
void TSidebarWidgetsManager::toggleWidgetByType(EWidgetType Type, TSidebarID TargetSidebarId)
{
    switch (Type) {
    case VIP:
        toggleMapWidget<ForwardsActions, TVipWidgetController>(Type, TargetSidebarId, [this]() {
            return std::make_unique<TVipWidgetController>(
                m_pMouseInputToGameActionMapper, qmlEngine(), m_pGameWindowQuickItem);
        });
        break;
    case BESTIARY_TRACKER:
    case BOSSTIARY_TRACKER:
        // Both trackers use one class, and the type decides the mode within the creator. They have
        // separate map entries, so opening one does not close the other.
        toggleMapWidget<ForwardsActions, TCreatureTrackerWidgetController>(Type, TargetSidebarId, [this, Type]() {
            const auto Mode = Type == BESTIARY_TRACKER ? TCreatureTrackerWidgetController::Bestiary
                                                       : TCreatureTrackerWidgetController::Bosstiary;
            return std::make_unique<TCreatureTrackerWidgetController>(m_pGameWindowQuickItem, qmlEngine(), Mode);
        });
        break;
    case IMBUEMENT_TRACKER:
        toggleMapWidget<ForwardsActions, TImbuementTrackerWidgetController>(Type, TargetSidebarId, [this]() {
            return std::make_unique<TImbuementTrackerWidgetController>(m_pGameWindowQuickItem, qmlEngine());
        });
        break;
    default:
        break;
    }
}

// This and the closing slots below bind a member to its type for closeWidget. They receive true
// when the player toggles or closes the widget, and false when it goes in bulk or for lack of
// premium; the widget's own options are then left as they were stored.
void TSidebarWidgetsManager::onSkillsWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pSkillsWidgetController, SKILLS, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onUnjustifiedPointsWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pUnjustifiedPointsWidgetController, UNJUSTIFIED_POINTS, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onPreyWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pPreyWidgetController, PREY, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onSpellListWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pSpellListWidgetController, SPELL_LIST, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onBossTrackerWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pBossTrackerWidgetController, BOSS_COOLDOWNS, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onQuestTrackerWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pQuestTrackerWidgetController, QUEST_TRACKER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onLootTrackingWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pLootTrackingWidgetController, LOOT_TRACKER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onLootAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pLootAnalyserWidgetController, LOOT_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onWasteAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pWasteAnalyserWidgetController, WASTE_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onImpactAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pImpactAnalyserWidgetController, IMPACT_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onDamageInputAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pDamageInputAnalyserWidgetController, DAMAGE_INPUT_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onHuntingSessionAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pHuntingSessionAnalyserWidgetController, HUNTING_SESSION_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onProgressAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pProgressAnalyserWidgetController, XP_ANALYSER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onAnalyticsSelectorWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pAnalyticsSelectorWidgetController, ANALYTICS_SELECTOR, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onPartyHuntAnalyserWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(m_pPartyHuntAnalyserWidgetController, PARTY_HUNT_ANALYSER, SaveWidgetOptions);
}

// Looking up by index creates an empty entry for a type that was not in the map yet; mapWidget
// reports such an entry as not open.
void TSidebarWidgetsManager::onWidgetClosed(EWidgetType Type, bool SaveWidgetOptions)
{
    // The entry stays, without widget.
    closeWidget(m_WidgetsByType[Type], Type, SaveWidgetOptions);
}

// Closes the toggled widgets, those in members and those in the map, without saving their options.
// Each call also tries to save the layout, even for a widget that is not open. setGameSession
// drops the options beforehand and restoreStoredLayout sets m_IsRestoring, so the stored layout is
// not replaced by half-emptied ones.
void TSidebarWidgetsManager::closeSingleInstanceWidgets()
{
    onSkillsWidgetClosed(false);
    onUnjustifiedPointsWidgetClosed(false);
    onPreyWidgetClosed(false);
    onSpellListWidgetClosed(false);
    onLootTrackingWidgetClosed(false);
    onLootAnalyserWidgetClosed(false);
    onWasteAnalyserWidgetClosed(false);
    onBossTrackerWidgetClosed(false);
    onQuestTrackerWidgetClosed(false);
    onImpactAnalyserWidgetClosed(false);
    onDamageInputAnalyserWidgetClosed(false);
    onProgressAnalyserWidgetClosed(false);
    onHuntingSessionAnalyserWidgetClosed(false);
    onAnalyticsSelectorWidgetClosed(false);
    onPartyHuntAnalyserWidgetClosed(false);
    // The types are copied before anything is closed. Closing runs listeners through widgetHidden,
    // and the loop over the copy does not depend on what they do to the map.
    std::vector<EWidgetType> MapTypes;
    for (const auto& Entry : m_WidgetsByType) {
        MapTypes.push_back(Entry.first);
    }
    for (const EWidgetType Type : MapTypes) {
        onWidgetClosed(Type, false);
    }
}

// Brings the sidebars back to their starting state: one on the right, none on the left. The
// containers are not handled here, since their controllers belong to the container storage.
void TSidebarWidgetsManager::closeAllWidgets()
{
    // The widgets opened by request go without saving and without widgetHidden, in line with
    // placeRequestedWidget, which does not announce them either.
    m_pNPCTradeController.reset();
    m_pPlayerTradeController.reset();
    m_pDepotSearchWidgetController.reset();
    m_BattleListControllerStorage.closeAllBattleLists(false);
    closeSingleInstanceWidgets();
    if (m_pSidebarManager) {
        // The count is reduced after the widgets have left, so no sidebar has to go while it still
        // holds one of the widgets closed above.
        m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 1);
        m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::LEFT, 0);
    }
}

// Entry point for game actions. A toggle is carried out first; the action is then passed on
// whatever its type, because the VIP widget and the battle lists pick out what concerns them.
void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    if (pGameAction->type() == zarno::input::TGameActionToggleWidget::Type) {
        if (const auto pToggle = std::dynamic_pointer_cast<zarno::input::TGameActionToggleWidget>(pGameAction)) {
            dispatchToggle(pToggle->widgetId(), pToggle->value());
        }
    }
    // Looked up after the toggle on purpose: an action that closed the VIP widget finds null here,
    // and one that opened it reaches the new widget. The cast of a null pointer gives null, so a
    // closed widget needs no separate test.
    if (auto* pVip = dynamic_cast<TVipWidgetController*>(mapWidget(VIP))) {
        pVip->handleGameAction(pGameAction);
    }
    m_BattleListControllerStorage.handleGameAction(pGameAction);
}

// Receives the type as a plain number from the action and compares it with the known types. The
// cast to EWidgetType is made just for the four map types, after the case labels have matched, so
// an unknown number does not become an enum value.
void TSidebarWidgetsManager::dispatchToggle(int WidgetType, TSidebarID TargetSidebarId)
{
    switch (WidgetType) {
    case SKILLS:
        onToggleSkillsWidget(TargetSidebarId);
        break;
    case UNJUSTIFIED_POINTS:
        onToggleUnjustifiedPointsWidget(TargetSidebarId);
        break;
    case PREY:
        onTogglePreyWidget(TargetSidebarId);
        break;
    case SPELL_LIST:
        onToggleSpellListWidget(TargetSidebarId);
        break;
    case QUEST_TRACKER:
        onToggleQuestTrackerWidget(TargetSidebarId);
        break;
    case BOSS_COOLDOWNS:
        onToggleBossTrackerWidget(TargetSidebarId);
        break;
    case LOOT_TRACKER:
        onToggleLootTrackerWidget(TargetSidebarId);
        break;
    case XP_ANALYSER:
        onToggleProgressAnalyserWidget(TargetSidebarId);
        break;
    case LOOT_ANALYSER:
        onToggleLootAnalyserWidget(TargetSidebarId);
        break;
    case WASTE_ANALYSER:
        onToggleWasteAnalyserWidget(TargetSidebarId);
        break;
    case IMPACT_ANALYSER:
        onToggleImpactAnalyserWidget(TargetSidebarId);
        break;
    case DAMAGE_INPUT_ANALYSER:
        onToggleDamageInputAnalyserWidget(TargetSidebarId);
        break;
    case HUNTING_SESSION_ANALYSER:
        onToggleHuntingSessionAnalyserWidget(TargetSidebarId);
        break;
    case ANALYTICS_SELECTOR:
        onToggleAnalyticsSelectorWidget(TargetSidebarId);
        break;
    case PARTY_HUNT_ANALYSER:
        onTogglePartyHuntAnalyserWidget(TargetSidebarId);
        break;
    case VIP:
    case BESTIARY_TRACKER:
    case BOSSTIARY_TRACKER:
    case IMBUEMENT_TRACKER:
        toggleWidgetByType(static_cast<EWidgetType>(WidgetType), TargetSidebarId);
        break;
    default:
        // Battle lists (1, 2) belong to their storage; containers and unknown types to nobody.
        break;
    }
}

// --- Widgets the server asks for ---

template <typename TController>
void TSidebarWidgetsManager::placeRequestedWidget(TController* pWidget, void (TSidebarWidgetsManager::*CloseSlot)())
{
    // Requested widgets go to a free sidebar and not to a chosen one. They are not announced by
    // widgetVisible, and captureWidgetLayout does not file them, so a trade or a depot search does
    // not come back with a restored layout.
    prepareOpenedWidget<ForwardsActions>(pWidget, [this, CloseSlot]() { (this->*CloseSlot)(); });
    if (m_pSidebarManager) {
        m_pSidebarManager->addWidgetToFreeSidebar(pWidget);
    }
}

void TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest()
{
    // A repeated request leaves the open trade as it is; the player trade below deals with this
    // case differently.
    if (m_pNPCTradeController) {
        return;
    }
    if (createWidget(m_pNPCTradeController, "npc trade", [this]() {
            return std::make_unique<TNPCTradeController>(
                m_pGameWindowQuickItem, qmlEngine(), m_pEventFilterManager, m_pClientOptions);
        })) {
        placeRequestedWidget(m_pNPCTradeController.get(), &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest);
    }
}

void TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest()
{
    // Nothing is saved: a height the sidebar forced on this trade must not become the next one's.
    m_pNPCTradeController.reset();
}

void TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest()
{
    // Every offer of the server asks again: a fresh widget replaces the open one, which goes after the new one exists.
    std::unique_ptr<TPlayerTradeController> pWidget;
    if (!createWidget(pWidget, "player trade",
            [this]() { return std::make_unique<TPlayerTradeController>(m_pGameWindowQuickItem, qmlEngine()); })) {
        return;
    }
    // After the swap the member holds the new widget and pWidget the old one. The old one is
    // destroyed before the new one is placed, so the space it took in its sidebar is free again
    // when a sidebar is looked for.
    std::swap(m_pPlayerTradeController, pWidget);
    pWidget.reset();
    placeRequestedWidget(m_pPlayerTradeController.get(), &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest);
}

void TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest()
{
    m_pPlayerTradeController.reset();
}

void TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest()
{
    if (m_pDepotSearchWidgetController) {
        return;
    }
    if (createWidget(m_pDepotSearchWidgetController, "depot search", [this]() {
            return std::make_unique<TDepotSearchWidgetController>(m_pMouseInputToGameActionMapper,
                m_pEventFilterManager, m_pClientOptions, m_pGameWindowQuickItem, qmlEngine());
        })) {
        placeRequestedWidget(
            m_pDepotSearchWidgetController.get(), &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest);
    }
}

void TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest()
{
    // The depot search keeps its options for the next opening, unlike the two trade widgets. The
    // test is needed because the server's close request can arrive when no widget is open.
    if (m_pDepotSearchWidgetController) {
        m_pDepotSearchWidgetController->saveWidgetOptions();
        m_pDepotSearchWidgetController.reset();
    }
}

// --- Premium, visibility and the per-frame update ---

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    // The change signal says nothing about the direction, so the storage is asked. Of the widgets
    // here just the hunting session depends on premium to be open at all; its options are not
    // saved when it is taken away.
    if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->isPremium() && m_pHuntingSessionAnalyserWidgetController) {
        onHuntingSessionAnalyserWidgetClosed(false);
    }
}

void TSidebarWidgetsManager::onWidgetVisible(EWidgetType WidgetType)
{
    // The tracker's visibility drives the tracking request: shown means true, hidden means false.
    // The restore's closing and reopening goes through the same two signals.
    if (WidgetType == IMBUEMENT_TRACKER) {
        sendTrackImbuements(true);
    }
}

void TSidebarWidgetsManager::onWidgetHidden(EWidgetType WidgetType)
{
    if (WidgetType == IMBUEMENT_TRACKER) {
        sendTrackImbuements(false);
    }
}

void TSidebarWidgetsManager::sendTrackImbuements(bool Track)
{
    // A widget may be hidden while there is no session, for instance when setGameSession was given
    // null; there is then no handler to tell.
    if (!m_pGameSession) {
        return;
    }
    const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler();
    if (!pHandler) {
        return;
    }
    pHandler->trackImbuements(Track);
}

// Passes the frame's time to the open widgets that need regular updates; closed ones are skipped
// by their null pointers. Two kinds of time are in use: the argument for containers, depot search
// and imbuements, and the session's timestamp for the boss trackers.
void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    m_BattleListControllerStorage.triggerUpdate();
    if (m_pQuestTrackerWidgetController) {
        m_pQuestTrackerWidgetController->triggerUpdate();
    }
    if (m_pDepotSearchWidgetController) {
        m_pDepotSearchWidgetController->updateWithTimestamp(CurrentTimestamp);
    }
    // The boss timers count in the session clock's time, not the frame's.
    if (m_pBossTrackerWidgetController && m_pGameSession && m_pGameSession->getClockService()) {
        m_pBossTrackerWidgetController->bossTrackerModel().setCurrentTime(m_pGameSession->getCurrentTimestamp());
    }
    // The bestiary tracker is of the same class but gets no time here. Without a session or its
    // clock service the model keeps the time it was last given.
    if (auto* pBosstiary = dynamic_cast<TCreatureTrackerWidgetController*>(mapWidget(BOSSTIARY_TRACKER));
        pBosstiary && m_pGameSession && m_pGameSession->getClockService()) {
        pBosstiary->trackerModel().updateWithTimestamp(m_pGameSession->getCurrentTimestamp());
    }
    if (m_pContainerStorageController) {
        for (const auto& [ContainerId, pContainer] : m_pContainerStorageController->containerControllers()) {
            pContainer->updateWithTimestamp(CurrentTimestamp);
        }
        // Follows the loop, so the cursors are refreshed once per update, after each container has
        // had its turn.
        m_pContainerStorageController->refreshHoverCursors();
    }
    if (auto* pImbuements = dynamic_cast<TImbuementTrackerWidgetController*>(mapWidget(IMBUEMENT_TRACKER))) {
        pImbuements->updateImbuedObjects(CurrentTimestamp);
    }
}

// --- Saved layout ---

zarno::config::TSidebarWidgetsManagerOptions TSidebarWidgetsManager::captureWidgetLayout() const
{
    // A default layout is the answer when nothing can be captured, including during a restore,
    // when the sidebars are half filled. Callers that would store or compare the result have to
    // check m_IsRestoring themselves.
    zarno::config::TSidebarWidgetsManagerOptions Layout;
    if (m_IsRestoring || !m_pContainerStorageController || !m_pSidebarOptions) {
        return Layout;
    }

    // The map orders the sidebars by id, and the stored list takes over this order. The restore
    // depends on it: it reads the right sidebars from the front of the list and the left ones
    // behind them.
    std::map<TSidebarID, std::vector<TCapturedWidget>> WidgetsBySidebar;
    if (m_pSidebarManager) {
        for (const auto& Sidebar : m_pSidebarManager->sidebars()) {
            // Indexing alone creates an empty list, so a sidebar without widgets still gets its
            // entry. With two on the right, the second empty, and one on the left, three lists are
            // stored and the left one stays at index 2; skipping the empty one would move it to
            // index 1 and into the wrong sidebar.
            WidgetsBySidebar[Sidebar.first];
        }
    }
    // Adds a widget to the list of its sidebar, together with its position for the sorting below.
    // Closed widgets arrive as null and are passed over, so the calls that follow need no tests of
    // their own.
    const auto File = [&WidgetsBySidebar](const TSidebarWidgetControllerBase* pWidget, int32_t Type, int32_t Instance) {
        if (!pWidget) {
            return;
        }
        // A widget outside every open sidebar (a container waiting for its place) is no part of the layout: filing
        // it would store a sidebar that does not exist and make the next restore open it.
        const auto It = WidgetsBySidebar.find(pWidget->sidebarId());
        if (It != WidgetsBySidebar.end()) {
            It->second.emplace_back(Type, Instance, pWidget->identifier());
        }
    };

    for (const auto& [BattleListId, pBattleList] : m_BattleListControllerStorage.battleListControllers()) {
        File(pBattleList.get(), BATTLE_LIST, BattleListId);
    }
    // These widgets exist once at most, so their instance is 0. Battle lists and containers need
    // the real id to be told apart when the layout is replayed.
    File(m_pSkillsWidgetController.get(), SKILLS, 0);
    File(m_pUnjustifiedPointsWidgetController.get(), UNJUSTIFIED_POINTS, 0);
    File(m_pPreyWidgetController.get(), PREY, 0);
    File(m_pSpellListWidgetController.get(), SPELL_LIST, 0);
    File(m_pBossTrackerWidgetController.get(), BOSS_COOLDOWNS, 0);
    File(m_pQuestTrackerWidgetController.get(), QUEST_TRACKER, 0);
    File(m_pLootTrackingWidgetController.get(), LOOT_TRACKER, 0);
    File(m_pLootAnalyserWidgetController.get(), LOOT_ANALYSER, 0);
    File(m_pWasteAnalyserWidgetController.get(), WASTE_ANALYSER, 0);
    File(m_pImpactAnalyserWidgetController.get(), IMPACT_ANALYSER, 0);
    File(m_pDamageInputAnalyserWidgetController.get(), DAMAGE_INPUT_ANALYSER, 0);
    File(m_pProgressAnalyserWidgetController.get(), XP_ANALYSER, 0);
    File(m_pHuntingSessionAnalyserWidgetController.get(), HUNTING_SESSION_ANALYSER, 0);
    File(m_pAnalyticsSelectorWidgetController.get(), ANALYTICS_SELECTOR, 0);
    File(m_pPartyHuntAnalyserWidgetController.get(), PARTY_HUNT_ANALYSER, 0);
    // Entries of closed widgets are still in the map but hold null, which File ignores.
    for (const auto& [Type, pWidget] : m_WidgetsByType) {
        File(pWidget.get(), Type, 0);
    }
    for (const auto& [ContainerId, pContainer] : m_pContainerStorageController->containerControllers()) {
        File(pContainer.get(), CONTAINER, ContainerId);
    }

    // Cleared so that the list holds exactly one entry per open sidebar, whatever the options
    // start out with.
    Layout.openWidgetsOrderPerSidebar.clear();
    for (auto& Entry : WidgetsBySidebar) {
        auto& Widgets = Entry.second;
        // The widgets were collected by kind, not by place, so they are sorted by position here.
        // Widgets filed with positions 3, 1 and 2 come out as 1, 2, 3; equal positions keep the
        // order of filing.
        std::stable_sort(Widgets.begin(), Widgets.end(), [](const TCapturedWidget& Left, const TCapturedWidget& Right) {
            return std::get<2>(Left) < std::get<2>(Right);
        });
        TStoredSidebar Sidebar;
        for (const auto& [Type, Instance, Position] : Widgets) {
            // The position itself is not stored, as the order in the list carries it. Widgets with
            // position 0 or below are left out: of positions 0, 1 and 2 the last two are stored.
            if (Position > 0) {
                Sidebar.append({ Type, Instance });
            }
        }
        Layout.openWidgetsOrderPerSidebar.append(Sidebar);
    }
    // The number of right sidebars is not stored, because it follows from the length of the list
    // minus this count.
    Layout.leftSidebarCount = m_pSidebarManager ? m_pSidebarManager->numberOfSidebars(ESidebarPosition::LEFT) : 0;
    return Layout;
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    // The same conditions under which captureWidgetLayout returns a default layout. Without this
    // test that default would be written to the options as if the player had closed everything.
    if (m_IsRestoring || !m_pSidebarOptions || !m_pContainerStorageController) {
        return;
    }
    // The options announce only a real change; the restore that announcement reaches then finds nothing to do.
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(captureWidgetLayout());
}

void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    // A slot reached from the options' signals: a sidebar that cannot be built must not throw through the event loop.
    try {
        restoreStoredLayout();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The saved sidebar layout could not be restored:" << Error.what();
        // Containers opened later must not wait for a placement that no restore will give them.
        if (m_pContainerStorageController) {
            m_pContainerStorageController->setAutomaticPlacementEnabled(true);
        }
    }
    // Reached after success and after an exception alike. If the flag stayed set, no later change
    // of the layout would be saved and no further restore would start.
    m_IsRestoring = false;
}

void TSidebarWidgetsManager::restoreStoredLayout()
{
    // The three pointers are tested once here; takeContainersOutOfSidebars uses the sidebar
    // manager and the container storage without testing them again.
    if (!m_pSidebarOptions || !m_pSidebarManager || !m_pContainerStorageController) {
        return;
    }
    // Held by value, so the steps below work on one fixed layout even when the options change
    // while widgets close and open.
    const zarno::config::TSidebarWidgetsManagerOptions Stored = m_pSidebarOptions->getSidebarWidgetsManagerOptions();
    // Leaves the sidebars untouched when they already show the stored layout. The flag is tested
    // as well because the captured layout is just a default one while a restore is running.
    if (Stored == captureWidgetLayout() || m_IsRestoring) {
        return;
    }
    // Set before the first widget is closed, since each closing tries to save.
    m_IsRestoring = true;

    // The sidebars are emptied before their number changes. Toggled widgets are destroyed and
    // built again, while containers are merely taken out, because their contents belong to the
    // session and not to the layout.
    m_BattleListControllerStorage.closeAllBattleLists(false);
    closeSingleInstanceWidgets();
    takeContainersOutOfSidebars();

    const int StoredCount = Stored.openWidgetsOrderPerSidebar.size();
    // An empty stored layout still opens one sidebar.
    int Total = std::max(StoredCount, 1);
    const qreal WindowWidth = m_pGameWindowQuickItem ? m_pGameWindowQuickItem->width() : 0;
    // Three stored sidebars need a window of at least 3 * SidebarWidth + 240; if it is one pixel
    // narrower, a single sidebar opens. A width of 0, also used when there is no window item, says
    // nothing about the space and leaves the stored number as it is.
    if (WindowWidth > 0 && WindowWidth < Total * TSidebarManager::SidebarWidth + RestoreGameViewMinimumWidth) {
        Total = 1;
    }
    // A left count that would leave no sidebar on the right is dropped. With a total of 3 and 1 on
    // the left, 2 are on the right; with 3 on the left, Left becomes 0 and all 3 open on the
    // right. If a narrow window cut the total to 1, a stored left count of 1 also becomes 0.
    const int Left = Stored.leftSidebarCount < Total ? Stored.leftSidebarCount : 0;
    const int Right = Total - Left;
    // The sidebars have to exist before the actions are published, as each action names its target
    // by id.
    m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::RIGHT, static_cast<uint8_t>(Right));
    m_pSidebarManager->setNumberOfSidebars(ESidebarPosition::LEFT, static_cast<uint8_t>(Left));

    TGameActions Actions;
    // The smaller of the two numbers guards both ends: with nothing stored one sidebar opens but
    // no list is read, and with a total cut to 1 just the first list is used.
    for (int Index = 0; Index < std::min(StoredCount, Right); ++Index) {
        createRestoreActions(Actions, static_cast<TSidebarID>(Index), Stored.openWidgetsOrderPerSidebar.at(Index));
    }
    for (int Index = 0; Index < std::min(StoredCount, Left); ++Index) {
        // The lists of the left sidebars follow those of the right ones. With three lists, one of
        // them for the left, Right is 2 and the list at index 2 goes to FirstLeftSidebarId. A left
        // count above 0 means that the total was not cut, so the index stays within the list.
        createRestoreActions(Actions, static_cast<TSidebarID>(FirstLeftSidebarId + Index),
            Stored.openWidgetsOrderPerSidebar.at(Right + Index));
    }
    // The router delivers each at once: the widgets open in their sidebars before the next action goes out.
    for (const auto& pAction : Actions) {
        Q_EMIT publishGameAction(pAction);
    }

    // Switched back on after the actions, so containers named in the layout are in their places
    // before any other is placed automatically.
    m_pContainerStorageController->setAutomaticPlacementEnabled(true);
    for (const auto& [ContainerId, pContainer] : m_pContainerStorageController->containerControllers()) {
        // Containers that the actions did not put anywhere, for example those from a sidebar that
        // a narrow window left out, are queued for a place of their own. Containers already in a
        // sidebar are skipped and not moved again.
        if (pContainer->sidebarId() == NoSidebarId) {
            m_pContainerStorageController->queueContainerForPlacement(ContainerId);
        }
    }
}

void TSidebarWidgetsManager::takeContainersOutOfSidebars()
{
    // The containers stay open; the restore's actions put them back where the layout has them.
    m_pContainerStorageController->setAutomaticPlacementEnabled(false);
    // Placement is already off at this point, so a container taken out here waits for the restore
    // instead of being put back automatically. Containers without a valid sidebar have nothing to
    // leave and are passed over.
    for (const auto& [ContainerId, pContainer] : m_pContainerStorageController->containerControllers()) {
        if (!m_pSidebarManager->isValidSidebarId(pContainer->sidebarId())) {
            continue;
        }
        const auto It = m_pSidebarManager->sidebars().find(pContainer->sidebarId());
        if (It != m_pSidebarManager->sidebars().end()) {
            It->second->removeWidget(pContainer.get());
        }
    }
}

// Turns one stored sidebar into actions, appended in the order of the list, so the widgets are
// opened in the order in which they stood.
void TSidebarWidgetsManager::createRestoreActions(
    TGameActions& Actions, TSidebarID SidebarId, const TStoredSidebar& StoredList) const
{
    for (const auto& [Type, Instance] : StoredList) {
        if (Type == BATTLE_LIST) {
            Actions.push_back(std::make_shared<zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                SidebarId, static_cast<quint8>(Instance)));
        } else if (Type == CONTAINER) {
            Actions.push_back(std::make_shared<zarno::input::TGameActionOpenContainerInSpecificSidebar>(
                SidebarId, static_cast<quint8>(Instance)));
        } else {
            // A toggle serves for opening because the restore has closed these widgets before. The
            // same type listed twice would open with the first action and close with the second.
            // The hunting session is still refused without premium, and a type unknown to
            // dispatchToggle has no effect there.
            Actions.push_back(std::make_shared<zarno::input::TGameActionToggleWidget>(Type, SidebarId));
        }
    }
}

} // namespace zarno::gamewindow
