/*
 * Runs a dialog of eight tabs, at most one of them current, and a back history of what earlier
 * tabs showed. Tab changes pass through switchTab, which hides the old tab before it shows the new
 * one; callers decide beforehand whether to capture the old tab's context. Opening, closing, going
 * back and open actions are built from these steps. A session change clears the history and closes
 * the dialog while the old session is still held, and only then passes the new session to the
 * tabs.
 */
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "bossbestiary/TBosstiaryRecords.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/bestiary/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/bestiary/TMonsterDialogController.h"
#include "gamewindow/bosstiary/TBossSlotsDialogController.h"
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"
#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/houses/THousesInfoDialogController.h"
#include "gamewindow/items/TItemInfoDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/NumberSearchTexts.h"

#include <QLocale>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// Runs a slot's work so that nothing thrown reaches Qt's event loop; the failure is logged with the slot's name.
template <typename TWork> void runCyclopediaFrameSlot(const char* SlotName, TWork&& Work)
{
    // The work runs at once on the caller's stack, so a lambda may capture the caller's parameters
    // by reference, as handleGameAction does. When it throws, the steps before the throw stay done
    // and the rest are skipped.
    try {
        Work();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The cyclopedia failed in" << SlotName << ":" << Error.what();
    }
}

// Gold as the English locale writes an unsigned 64-bit number, whatever the machine's locale.
QString formatCyclopediaGold(quint64 Gold)
{
    // Built once at the first call and shared afterwards. English groups digits with commas:
    // 1234567 becomes 1,234,567.
    static const QLocale English(QLocale::English, QLocale::AnyCountry);
    return English.toString(static_cast<qulonglong>(Gold));
}

// The player data keeps the server's unsigned 64-bit balances in signed members; the bits are the server's.
quint64 unsignedGold(qint64 StoredGold)
{
    // The conversion is modulo 2^64, so a stored -1 comes back as 18446744073709551615.
    return static_cast<quint64>(StoredGold);
}

// The tab that restores a context, by the context's kind.
TCyclopediaDialogController::DialogTab tabOfContextKind(size_t Kind)
{
    using C = TCyclopediaDialogController;
    // Indexed by the variant's index, so the entries must follow the order of the kinds in
    // TCyclopediaDialogContext: index 3, TMapInfoCyclopediaContext, gives Map. A kind added to the
    // variant needs its tab at the same position here.
    static constexpr C::DialogTab Tabs[] = { C::ItemInfo, C::Monsters, C::BonusEffects, C::Map, C::Houses,
        C::CharacterInfo, C::Bosstiary, C::BossSlots };
    // The bound also covers a variant left without a value, whose index is the largest size_t.
    return Kind < std::size(Tabs) ? Tabs[Kind] : C::NoTabInitialState;
}

// The tab an open action names by its number; NoTabInitialState for a number that names no tab.
TCyclopediaDialogController::DialogTab tabOfOpenActionNumber(qint32 Number)
{
    using C = TCyclopediaDialogController;
    using zarno::input::ECyclopediaTab;
    // The number comes from the action and may match no enumerator. Without a default label such a
    // number falls out of the switch to the return below it. The mapping goes by name, so the two
    // enumerations need not share an order.
    switch (static_cast<ECyclopediaTab>(Number)) {
    case ECyclopediaTab::Items:
        return C::ItemInfo;
    case ECyclopediaTab::Bestiary:
        return C::Monsters;
    case ECyclopediaTab::CharacterInformation:
        return C::CharacterInfo;
    case ECyclopediaTab::Charms:
        return C::BonusEffects;
    case ECyclopediaTab::Map:
        return C::Map;
    case ECyclopediaTab::Houses:
        return C::Houses;
    case ECyclopediaTab::Bosstiary:
        return C::Bosstiary;
    case ECyclopediaTab::BossSlots:
        return C::BossSlots;
    }
    return C::NoTabInitialState;
}

} // namespace

TCyclopediaDialogController::TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
{
    // The tabs are built from the members because the shared pointer parameters were moved from in
    // the initializer list and are empty by now.
    m_pItemInfoTab = new TItemInfoDialogController(m_pAppearancesManager, m_pClientOptions);
    m_pMonstersTab = new TMonsterDialogController(m_pClientOptions, pQmlEngine, pParentItem);
    m_pCharacterInfoTab = new TCharacterInfoDialogController(pQmlEngine, pParentItem, m_pClientOptions);
    m_pBonusEffectsTab = new TMonsterBonusEffectsDialogController(pQmlEngine, pParentItem);
    m_pMapTab = new TCyclopediaMapDialogController(m_pMouseInputToGameActionMapper, pQmlEngine, pParentItem);
    m_pHousesTab = new THousesInfoDialogController(pQmlEngine, pParentItem);
    m_pBosstiaryTab = new TBosstiaryDialogController(pQmlEngine, pParentItem);
    m_pBossSlotsTab = new TBossSlotsDialogController();

    // These are signal to signal connections: an action from one of these tabs leaves through the
    // dialog's own publishGameAction, so a receiver connects to the dialog alone.
    connect(m_pItemInfoTab, &TItemInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(m_pBonusEffectsTab, &TMonsterBonusEffectsDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(m_pMonstersTab, &TMonsterDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(m_pCharacterInfoTab, &TCharacterInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(m_pMapTab, &TCyclopediaMapDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(m_pHousesTab, &THousesInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    // The one link between two tabs: an item requested on the monsters tab is shown on the items
    // tab, through the dialog, so that the history records the jump.
    connect(m_pMonstersTab, &TMonsterDialogController::itemInfoDialogRequested, this,
        &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
}

TCyclopediaDialogController::~TCyclopediaDialogController()
{
    // The dialog closes while the tabs still exist, since switchTab calls hideDialogTab on the
    // current one. Both calls also emit signals, so listeners are still told.
    clearNavigationBacklog();
    closeDialogOfFrame();
    m_SessionConnections.disconnectAll();
    // Deleted in the reverse order of their creation.
    delete m_pBossSlotsTab;
    delete m_pBosstiaryTab;
    delete m_pHousesTab;
    delete m_pMapTab;
    delete m_pBonusEffectsTab;
    delete m_pCharacterInfoTab;
    delete m_pMonstersTab;
    delete m_pItemInfoTab;
}

// This getter and the seven after it hand out plain pointers. Ownership stays with the dialog, and
// the pointers are valid until its destructor deletes the tabs.
QObject* TCyclopediaDialogController::itemInfoDialogController() const
{
    return m_pItemInfoTab;
}

QObject* TCyclopediaDialogController::monstersDialogController() const
{
    return m_pMonstersTab;
}

QObject* TCyclopediaDialogController::characterInfoDialogController() const
{
    return m_pCharacterInfoTab;
}

QObject* TCyclopediaDialogController::bonusEffectsDialogController() const
{
    return m_pBonusEffectsTab;
}

QObject* TCyclopediaDialogController::mapDialogController() const
{
    return m_pMapTab;
}

QObject* TCyclopediaDialogController::housesDialogController() const
{
    return m_pHousesTab;
}

QObject* TCyclopediaDialogController::bosstiaryDialogController() const
{
    return m_pBosstiaryTab;
}

QObject* TCyclopediaDialogController::bossSlotsDialogController() const
{
    return m_pBossSlotsTab;
}

void TCyclopediaDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Comes before the session is replaced: closeDialogOfFrame clears the races and bonus effects
    // of the session in m_pGameSession, which must still be the old one.
    clearNavigationBacklog();
    closeDialogOfFrame();
    const std::initializer_list<ICyclopediaDialogTab*> TabsInSessionOrder = { m_pItemInfoTab, m_pMonstersTab,
        m_pCharacterInfoTab, m_pBonusEffectsTab, m_pMapTab, m_pHousesTab, m_pBosstiaryTab, m_pBossSlotsTab };
    // The parameter is moved only after this loop; moved earlier, the tabs would be handed an
    // empty pointer. It may also be null by itself, which tells the tabs that there is no session.
    for (ICyclopediaDialogTab* pTab : TabsInSessionOrder) {
        pTab->connectToGameSession(pGameSession);
    }
    // Drops the connections to the old session's objects, whose later signals would otherwise
    // still reach this dialog.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        // Forwarded without a filter, so goldBalanceChanged can fire although both balances are
        // the same as before.
        m_SessionConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TCyclopediaDialogController::goldBalanceChanged));
    }
    if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage()) {
        m_SessionConnections.add(
            connect(pBonusEffects.get(), &zarno::cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged, this,
                &TCyclopediaDialogController::monsterBonusPointsChanged));
    }
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        // The player's death: the dialog closes but the history stays.
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
                this, [this] { runCyclopediaFrameSlot("the close on death", [this] { closeDialog(); }); }));
    }
}

void TCyclopediaDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pItemInfoTab->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pBonusEffectsTab->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pCharacterInfoTab->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

QString TCyclopediaDialogController::bankGoldBalanceString() const
{
    // No session and a session without player data end the same way: a placeholder text instead of
    // 0, so that an unknown balance does not look like an empty one.
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? formatCyclopediaGold(unsignedGold(pPlayerData->getBankGoldBalance()))
                       : qtTrId("dummy_unknown");
}

QString TCyclopediaDialogController::inventoryGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? formatCyclopediaGold(unsignedGold(pPlayerData->getInventoryGoldBalance()))
                       : qtTrId("dummy_unknown");
}

qulonglong TCyclopediaDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData) {
        // As a number, 0 stands for unknown as well as for no gold. totalGoldBalanceString
        // therefore tests the player data itself before it uses this sum.
        return 0;
    }
    // Added as unsigned numbers: a signed sum of two large balances would overflow.
    return unsignedGold(pPlayerData->getBankGoldBalance()) + unsignedGold(pPlayerData->getInventoryGoldBalance());
}

QString TCyclopediaDialogController::totalGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? makeNumberSearchTextU64(totalGoldBalance()) : qtTrId("dummy_unknown");
}

QString TCyclopediaDialogController::monsterBonusPointsString() const
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Unlike the gold texts, missing data shows as 0 here and not as unknown.
    return pBonusEffects ? makeNumberSearchTextI32(pBonusEffects->bonusPoints(), false) : QStringLiteral("0");
}

ICyclopediaDialogTab* TCyclopediaDialogController::tabController(DialogTab Tab) const
{
    // The one place that maps a tab value to its controller. Callers rely on the null result for
    // NoTabInitialState to mean that there is nothing to hide, capture or restore.
    switch (Tab) {
    case ItemInfo:
        return m_pItemInfoTab;
    case Monsters:
        return m_pMonstersTab;
    case BonusEffects:
        return m_pBonusEffectsTab;
    case Map:
        return m_pMapTab;
    case CharacterInfo:
        return m_pCharacterInfoTab;
    case Houses:
        return m_pHousesTab;
    case Bosstiary:
        return m_pBosstiaryTab;
    case BossSlots:
        return m_pBossSlotsTab;
    case NoTabInitialState:
        break;
    }
    return nullptr;
}

void TCyclopediaDialogController::switchTab(DialogTab NewTab)
{
    // No comparison of old and new: the tab shown is hidden and shown again.
    if (ICyclopediaDialogTab* pCurrentTab = tabController(m_CurrentDialogTab)) {
        pCurrentTab->hideDialogTab();
    }
    if (ICyclopediaDialogTab* pNewTab = tabController(NewTab)) {
        pNewTab->showDialogTab();
    } else {
        // Keeps m_CurrentDialogTab from ever naming a tab that has no controller.
        NewTab = NoTabInitialState;
    }
    // While the old tab hides and the new one shows, this member still names the old tab. It is
    // set before the signal, so that listeners of dialogTabChanged read the new value.
    m_CurrentDialogTab = NewTab;
    Q_EMIT dialogTabChanged();
}

void TCyclopediaDialogController::pushNavigationBacklogContext(const TCyclopediaDialogContext& Context)
{
    // Only the newest entry is compared: capturing A twice in a row keeps one A, while A, B, A
    // keeps all three. A repeat also emits no signal, as the history is unchanged.
    if (!m_NavigationBacklog.empty() && m_NavigationBacklog.back() == Context) {
        return;
    }
    m_NavigationBacklog.push_back(Context);
    // The newest entry is at the back, so the oldest one is dropped from the front. The size
    // exceeds the limit by one only between the push and this step.
    if (m_NavigationBacklog.size() > MaximumNavigationBacklog) {
        m_NavigationBacklog.pop_front();
    }
    Q_EMIT navigationBacklogChanged();
}

void TCyclopediaDialogController::captureCurrentTab()
{
    // With no tab shown nothing is captured, so opening the dialog from its closed state adds no
    // entry. Call this before switchTab, which replaces the tab it reads.
    if (const ICyclopediaDialogTab* pCurrentTab = tabController(m_CurrentDialogTab)) {
        pushNavigationBacklogContext(pCurrentTab->captureContext());
    }
}

void TCyclopediaDialogController::clearNavigationBacklog()
{
    m_NavigationBacklog.clear();
    Q_EMIT navigationBacklogChanged();
}

void TCyclopediaDialogController::showDialog(DialogTab Tab)
{
    // Each opening starts from a closed dialog, even when one is already open: the current tab is
    // hidden, the session's race and bonus data are dropped, and dialogClosed is emitted before
    // the new tab appears. The history is left alone.
    closeDialog();
    // The three balances are requested anew at each opening, before the tab is shown; nothing here
    // waits for the replies.
    for (const qint32 Resource : { BonusPointsResource, BankGoldResource, InventoryGoldResource }) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestResourceBalance>(Resource));
    }
    if (m_pDialogItem == nullptr) {
        // Without an engine or with a document that does not load, the dialog still switches its tab.
        showDialogWithView();
    }
    switchTab(Tab);
}

void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab NewTab)
{
    // Has to precede showDialog, whose close sets the current tab to NoTabInitialState and leaves
    // nothing to capture. With Monsters shown and Map asked for, the Monsters context is pushed,
    // the dialog closes, and Map opens. Asking for Monsters again pushes nothing but still closes
    // and reopens.
    if (NewTab != m_CurrentDialogTab) {
        captureCurrentTab();
    }
    showDialog(NewTab);
}

void TCyclopediaDialogController::closeDialog()
{
    // Leaves the history in place. Callers that want it gone, such as requestClose, clear it
    // themselves first.
    closeDialogOfFrame();
}

void TCyclopediaDialogController::closeDialogOfFrame()
{
    // The tab is hidden first, while the session data and the dialog item it may still be using
    // exist.
    switchTab(NoTabInitialState);
    if (m_pGameSession) {
        // The next opening asks the server again.
        if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
            pRaces->clearRaces();
        }
        if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage()) {
            pBonusEffects->reset();
        }
    }
    destroyDialogItem();
    // Emitted even when no tab was open, so a listener must accept a close without an opening
    // before it.
    Q_EMIT dialogClosed();
}

void TCyclopediaDialogController::requestClose()
{
    runCyclopediaFrameSlot("requestClose", [this] {
        // A close asked for through this slot forgets the history, whereas the close on death
        // keeps it.
        clearNavigationBacklog();
        closeDialog();
    });
}

void TCyclopediaDialogController::requestTabSwitch(DialogTab NewTab)
{
    runCyclopediaFrameSlot("requestTabSwitch", [this, NewTab] {
        // Without this check switchTab would hide and show the same tab again, and the history
        // would gain an entry for the tab still on screen.
        if (NewTab == m_CurrentDialogTab) {
            return;
        }
        captureCurrentTab();
        switchTab(NewTab);
    });
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    runCyclopediaFrameSlot("requestOpenManageQuickLootDialog", [this] {
        // The dialog is closed and its history empty before the action goes out, so whoever
        // handles the action finds the cyclopedia already gone.
        clearNavigationBacklog();
        closeDialog();
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenManageLootContainer));
    });
}

void TCyclopediaDialogController::requestBack()
{
    runCyclopediaFrameSlot("requestBack", [this] {
        if (m_NavigationBacklog.empty()) {
            return;
        }
        // A copy, because pop_back destroys the entry that back() refers to.
        const TCyclopediaDialogContext Context = m_NavigationBacklog.back();
        m_NavigationBacklog.pop_back();
        // The tab comes from the context's kind, so a tab never gets a context of another kind.
        const DialogTab Tab = tabOfContextKind(Context.index());
        // No capture here, unlike in requestTabSwitch: the tab being left is not recorded. With A
        // and B in the history and C shown, going back shows B and leaves only A, so there is no
        // way forward to C again.
        switchTab(Tab);
        if (ICyclopediaDialogTab* pTab = tabController(Tab)) {
            // Comes after switchTab, so the context is applied to the tab already shown and
            // showDialogTab cannot run over it.
            pTab->restoreContext(Context);
        }
        Q_EMIT navigationBacklogChanged();
    });
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(
    zarno::appearances::TAppearanceTypeID AppearanceTypeID)
{
    runCyclopediaFrameSlot("onSwitchToItemInfoDialogRequested", [this, AppearanceTypeID] {
        // If the items tab is already current, the item is replaced without a history entry, so
        // going back skips the earlier item.
        if (m_CurrentDialogTab != ItemInfo) {
            captureCurrentTab();
            switchTab(ItemInfo);
        }
        // Narrowed to 16 bits, the width that selectedObjectType has in the items tab's context.
        m_pItemInfoTab->showSingleItem(static_cast<quint16>(AppearanceTypeID));
    });
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runCyclopediaFrameSlot("handleGameAction", [this, &pGameAction] {
        if (pGameAction->type() == zarno::input::TGameActionOpenCyclopedia::Type) {
            // The type number alone does not prove the class. An action with this number but
            // another class yields null and opens nothing.
            if (const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenCyclopedia*>(pGameAction.get())) {
                openFromAction(*pOpen);
            }
        } else if (pGameAction->type() == input::GAMEACTION_CloseCyclopedia) {
            clearNavigationBacklog();
            closeDialog();
        }
    });
    // Every action also reaches the map and bosstiary tabs, which guard their own slots.
    m_pMapTab->handleGameAction(pGameAction);
    // Outside the wrapped work and after it: by now openFromAction has run, and a failure logged
    // there does not keep the action from the two tabs.
    m_pBosstiaryTab->handleGameAction(pGameAction);
}

void TCyclopediaDialogController::openFromAction(const zarno::input::TGameActionOpenCyclopedia& OpenAction)
{
    // A number that names no tab leaves everything as it is: no capture, no close, no history
    // change.
    const DialogTab Tab = tabOfOpenActionNumber(OpenAction.tab());
    if (Tab == NoTabInitialState) {
        return;
    }
    // Opens the tab first and applies the action's target below, so the history holds what was
    // shown before and not the new target.
    captureNavigationBacklogContextIfNeedAndShowDialog(Tab);
    switch (Tab) {
    case ItemInfo:
        // 0 means that the action names no particular item; the tab then opens without a selection
        // being made here. The zero tests for race and house number work the same way.
        if (OpenAction.item() != 0) {
            m_pItemInfoTab->showSingleItem(OpenAction.item());
        }
        break;
    case Monsters:
        if (OpenAction.race() != 0) {
            m_pMonstersTab->onMonsterRaceClicked(OpenAction.race());
        }
        break;
    case Map:
        // The coordinate (0, 0, 0) stands for no target, so a plain open of the map does not move
        // the view from here.
        if (!(OpenAction.coordinate() == zarno::worldmap::TWorldMapCoordinate(0, 0, 0))) {
            m_pMapTab->centerAtWorldMapCoordinate(OpenAction.coordinate(), OpenAction.value());
        }
        break;
    case Houses:
        if (OpenAction.number() != 0) {
            m_pHousesTab->makeHouseVisible(static_cast<zarno::cyclopedia::THouseID>(OpenAction.number()));
        }
        break;
    case Bosstiary:
        if (OpenAction.race() != 0) {
            filterBosstiaryForBoss(OpenAction.race());
        }
        break;
    // Reached by the character, bonus effects and boss slots tabs, for which opening is all there
    // is to do.
    default:
        break;
    }
}

void TCyclopediaDialogController::filterBosstiaryForBoss(quint16 BossRaceID)
{
    // The filter is set on the session's storage and not on the tab, so without a session or its
    // storage the tab opens with no filter applied.
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // All eight show switches stay on: only the name narrows the list.
    zarno::bossbestiary::TBosstiaryFilter Filter;
    // The filter is a fresh one with default values, so nothing from an earlier search is carried
    // into it. The race ID serves only to look up the name that becomes the search text.
    Filter.searchString = zarno::cyclopedia::getBossRaceInfo(BossRaceID).name;
    pStorage->setFilter(Filter);
}

void TCyclopediaDialogController::createDialogItem()
{
    // The qrc scheme loads the document from Qt's resource system, so the path must match its
    // entry there.
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CyclopediaDialog.qml")));
}

} // namespace zarno::gamewindow
