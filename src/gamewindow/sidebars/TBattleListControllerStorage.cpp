/*
 * Turns game actions into open, closed or re-flagged battle lists and relays what those lists
 * publish. Opening runs in a fixed order: pick an id, move saved options to that id, create the
 * controller, test for premium, then register it and place it in a sidebar. m_BattleLists owns the
 * open lists, while the primary and party pointers refer to entries in it and decide when
 * widgetVisible and widgetHidden are sent. A list that asks to close is removed later through a
 * queued call. Separately, triggerUpdate passes the session's draw commands to the one model that
 * the lists share.
 */
#include "gamewindow/sidebars/TBattleListControllerStorage.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "worldmap/TBattleListRenderProvider.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/sidebars/TBattleListController.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/player/TGameActionMakeBattleListPrimary.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QColor>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QColor BattleListLimitStatusColor(0xF0, 0xF0, 0xF0);
const QColor BattleListPremiumStatusColor(0x18, 0x72, 0xC3);

} // namespace

TBattleListControllerStorage::TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    QQuickItem* pGameWindowQuickItem)
    : QObject(nullptr)
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
    registerWidgetTypeMetaType();
    // The name is the fully qualified one used in the signal and slot declarations, so Qt can find
    // the type by name when an argument such as that of battleListClosed is queued.
    qRegisterMetaType<TBattleListID>("zarno::gamewindow::TBattleListID");
}

TBattleListControllerStorage::~TBattleListControllerStorage()
{
    // Session signals are cut first, so none can reach a slot here while the lists are being
    // dropped.
    m_Connections.disconnectAll();
    // The lists go without signals: whoever listens may be going as well.
    m_pPrimaryBattleList.reset();
    m_pPartyBattleList.reset();
    m_BattleLists.clear();
}

void TBattleListControllerStorage::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    // Runs while the former session and its options are still held here, so the lists save for the
    // character they belong to before the pointers below are exchanged.
    closeAllBattleLists(true);
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        m_Connections.add(connect(m_pGameSession.get(), &zarno::game::IGameSession::loginRampUpFinished, this,
            &TBattleListControllerStorage::onLoginRampUpFinished));
    }
    for (const auto& Entry : m_BattleLists) {
        Entry.second->connectToGameSession(m_pGameSession);
    }
}

void TBattleListControllerStorage::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Kept as well as passed on, because createBattleList hands the same storage to lists that are
    // opened later.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    for (const auto& Entry : m_BattleLists) {
        Entry.second->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

void TBattleListControllerStorage::closeAllBattleLists(bool SaveWidgetOptions)
{
    if (SaveWidgetOptions) {
        for (const auto& Entry : m_BattleLists) {
            Entry.second->saveWidgetOptions();
        }
    }
    // Cleared before the signals, so that a listener sees no list left.
    const std::map<TBattleListID, std::shared_ptr<TBattleListController>> Closed = std::move(m_BattleLists);
    // A moved-from map is only guaranteed to be valid, not empty, hence the explicit clear. Closed
    // keeps the controllers alive until the signals below have been delivered.
    m_BattleLists.clear();
    // Remembered before the pointers are reset, since both pointers must already be empty when
    // widgetHidden reaches a listener.
    const bool PrimaryWasOpen = m_pPrimaryBattleList != nullptr;
    const bool PartyWasOpen = m_pPartyBattleList != nullptr;
    m_pPrimaryBattleList.reset();
    m_pPartyBattleList.reset();
    if (PrimaryWasOpen) {
        Q_EMIT widgetHidden(BATTLE_LIST);
    }
    if (PartyWasOpen) {
        Q_EMIT widgetHidden(PARTY_BATTLE_LIST);
    }
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Reached from the action router inside QML and timer callbacks: nothing may leave this slot.
    try {
        switch (pGameAction->type()) {
        case zarno::input::TGameActionToggleWidget::Type: {
            const auto* pToggle = dynamic_cast<const zarno::input::TGameActionToggleWidget*>(pGameAction.get());
            if (pToggle == nullptr) {
                return;
            }
            if (pToggle->widgetId() == BATTLE_LIST) {
                // The toggle's direction depends on whether the list is open, not on the action's
                // value. The value is used only for opening, as the sidebar in which to place the
                // list.
                if (m_pPrimaryBattleList) {
                    m_pPrimaryBattleList->onRequestClose();
                } else {
                    openBattleList(pToggle->value(), AnyBattleListId, true, false);
                }
            } else if (pToggle->widgetId() == PARTY_BATTLE_LIST) {
                if (m_pPartyBattleList) {
                    m_pPartyBattleList->onRequestClose();
                } else {
                    openBattleList(pToggle->value(), AnyBattleListId, false, true);
                }
            }
            return;
        }
        case zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar::Type: {
            const auto* pOpen = dynamic_cast<const zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(
                pGameAction.get());
            if (pOpen != nullptr) {
                openBattleList(pOpen->sidebar(), pOpen->position(), false, false);
            }
            return;
        }
        case zarno::input::TGameActionMakeBattleListPrimary::Type: {
            const auto* pMake = dynamic_cast<const zarno::input::TGameActionMakeBattleListPrimary*>(pGameAction.get());
            // The range is tested on the action's number before it is converted to TBattleListID,
            // so -1 or 300 is ignored rather than turned into the id of some other list.
            if (pMake != nullptr && pMake->battleListId() >= 0 && pMake->battleListId() <= 0xFF) {
                makeBattleListPrimary(TBattleListID(pMake->battleListId()));
            }
            return;
        }
        default:
            return;
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Battle lists: game action" << pGameAction->type() << "failed:" << Error.what();
    }
}

void TBattleListControllerStorage::triggerUpdate()
{
    // With no session or no provider the model receives an empty vector, which removes its rows
    // instead of leaving the last creatures on display.
    const auto pRenderProvider = m_pGameSession ? m_pGameSession->getBattleListRenderProvider() : nullptr;
    m_BattleListDataModel.updateDrawCommands(
        pRenderProvider ? pRenderProvider->getDrawCommands() : std::vector<zarno::creatures::TBattleListDrawCommand>());
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_pSidebarOptions) {
        return;
    }
    // Works on a copy and writes it back once at the end. With saved entries 0 (primary), 3 and 5
    // and only list 3 open, 0 and 3 stay and 5 is dropped.
    zarno::config::TBattleListsOptions Kept = m_pSidebarOptions->getBattleListsOptions();
    for (auto It = Kept.begin(); It != Kept.end();) {
        const bool Keep = m_BattleLists.count(It->first) != 0 || It->second.isPrimary || It->second.isPartyView;
        // erase returns the iterator after the removed entry, so the loop advances exactly once in
        // either case.
        It = Keep ? std::next(It) : Kept.erase(It);
    }
    m_pSidebarOptions->setBattleListsOptions(Kept);
}

void TBattleListControllerStorage::onBattleListClosed(TBattleListID BattleListId)
{
    const auto Found = m_BattleLists.find(BattleListId);
    if (Found == m_BattleLists.end()) {
        return;
    }
    // This test and the next are independent, because makeBattleListPrimary can also mark the
    // party view as primary; such a list then clears both pointers and sends widgetHidden twice.
    if (m_pPrimaryBattleList == Found->second) {
        m_pPrimaryBattleList.reset();
        Q_EMIT widgetHidden(BATTLE_LIST);
    }
    if (m_pPartyBattleList == Found->second) {
        m_pPartyBattleList.reset();
        Q_EMIT widgetHidden(PARTY_BATTLE_LIST);
    }
    // The list is still in the map while widgetHidden is sent; a listener that needs the map
    // without it has to wait for battleListRemovedFromStorage.
    m_BattleLists.erase(Found);
    Q_EMIT battleListRemovedFromStorage();
}

void TBattleListControllerStorage::openBattleList(
    TSidebarID SidebarId, TBattleListID BattleListId, bool OpenAsPrimary, bool OpenAsPartyView)
{
    // The request id 254 is not a usable list id. It only sets the primary flag, and
    // freeBattleListId then replaces it with a free id below 20.
    if (BattleListId == PrimaryBattleListRequestId) {
        OpenAsPrimary = true;
    }
    TBattleListID NewId = 0;
    if (!freeBattleListId(BattleListId, NewId)) {
        publishStatusLine(OpenAsPartyView ? "battlelist_party_can_not_open_more" : "battlelist_can_not_open_more",
            BattleListLimitStatusColor);
        return;
    }
    if (m_pSidebarOptions) {
        // The list takes the saved options of the primary list or the party view with it.
        if (OpenAsPrimary) {
            // Must happen before createBattleList: the new controller loads the options stored
            // under its id as soon as it is connected to the session. If both flags are set,
            // primary wins.
            m_pSidebarOptions->makePrimaryBattleList(NewId);
        } else if (OpenAsPartyView) {
            m_pSidebarOptions->makePartyViewBattleList(NewId);
        }
    }
    const std::shared_ptr<TBattleListController> pBattleList = createBattleList(NewId);
    // Only lists opened after the login ramp-up are maximized; one opened during it stays as it
    // was created.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished()) {
        pBattleList->maximize();
    }
    const bool HasPremium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
    // The test has to follow creation, since isPrimary() reads the options the controller has
    // loaded. A refused list has entered neither the map nor a sidebar, so the local pointer is
    // its only owner here and it goes when this method returns.
    if (!pBattleList->isPrimary() && !HasPremium) {
        pBattleList->removeThisBattleListOptionsIfNotSpecialBattleList();
        publishStatusLine("battlelist_need_premium", BattleListPremiumStatusColor);
        return;
    }
    // Registered before the sidebar and the listeners hear of it. The sidebar manager gets a plain
    // pointer; this map holds the ownership.
    m_BattleLists[NewId] = pBattleList;
    if (m_pSidebarManager) {
        m_pSidebarManager->addWidgetToSidebar(SidebarId, pBattleList.get());
    }
    // Decided by the loaded options and not by OpenAsPrimary, so a list opened by plain id whose
    // saved options are marked primary also becomes the primary list here.
    if (pBattleList->isPrimary()) {
        m_pPrimaryBattleList = pBattleList;
        Q_EMIT widgetVisible(BATTLE_LIST);
    }
    if (pBattleList->isPartyView()) {
        m_pPartyBattleList = pBattleList;
        Q_EMIT widgetVisible(PARTY_BATTLE_LIST);
    }
}

bool TBattleListControllerStorage::freeBattleListId(TBattleListID Wanted, TBattleListID& Chosen) const
{
    if (m_BattleLists.size() >= MaximumNumberOfBattleLists) {
        return false;
    }
    // A wanted id is honoured only if it is below 20 and free; otherwise the lowest free id is
    // taken. With 0, 1 and 3 open, asking for 3 or for 255 (no preference) gives 2. Chosen is left
    // untouched when the result is false.
    if (Wanted < MaximumNumberOfBattleLists && m_BattleLists.count(Wanted) == 0) {
        Chosen = Wanted;
        return true;
    }
    for (TBattleListID Id = 0; Id < MaximumNumberOfBattleLists; ++Id) {
        if (m_BattleLists.count(Id) == 0) {
            Chosen = Id;
            return true;
        }
    }
    return false;
}

std::shared_ptr<TBattleListController> TBattleListControllerStorage::createBattleList(TBattleListID BattleListId)
{
    auto pBattleList = std::make_shared<TBattleListController>(BattleListId, m_pMouseInputToGameActionMapper,
        &m_BattleListDataModel, m_pGameWindowQuickItem, m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr);
    // Queued: the list asks to close from its own slot, which must return before the list goes. A request that
    // arrives after the list was already dropped must not close a new list opened under the same id meanwhile.
    const std::weak_ptr<TBattleListController> pAsking = pBattleList;
    // The lambda holds the list weakly, as a shared pointer stored in the list's own connection
    // would keep it alive. Once the list is gone, lock() yields null, which matches no entry in
    // the map.
    connect(
        pBattleList.get(), &TBattleListController::battleListClosed, this,
        [this, pAsking](TBattleListID ClosedId) {
            const auto Found = m_BattleLists.find(ClosedId);
            if (Found != m_BattleLists.end() && Found->second == pAsking.lock()) {
                onBattleListClosed(ClosedId);
            }
        },
        Qt::QueuedConnection);
    connect(pBattleList.get(), &TBattleListController::publishGameAction, this,
        &TBattleListControllerStorage::publishGameAction);
    // Connected to the session only after the signals are wired, so an action the list publishes
    // while loading its options is already relayed.
    pBattleList->connectToGameSession(m_pGameSession);
    pBattleList->setPremiumTimeStorage(m_pPremiumTimeStorage);
    return pBattleList;
}

void TBattleListControllerStorage::makeBattleListPrimary(TBattleListID BattleListId)
{
    if (!m_pSidebarOptions) {
        return;
    }
    // The former list is held locally so that it can be put back if the request fails. Listeners
    // see widgetHidden for it before any widgetVisible.
    const std::shared_ptr<TBattleListController> pFormerPrimary = std::move(m_pPrimaryBattleList);
    m_pPrimaryBattleList.reset();
    if (pFormerPrimary) {
        Q_EMIT widgetHidden(BATTLE_LIST);
    }

    // Flags are changed in a copy. If BattleListId is not open or has no saved entry, the copy is
    // discarded and the stored flags remain as they were.
    zarno::config::TBattleListsOptions Marked = m_pSidebarOptions->getBattleListsOptions();
    const auto Open = m_BattleLists.find(BattleListId);
    bool Found = false;
    for (auto& Entry : Marked) {
        // Cleared on every entry, so at most one is marked afterwards. With 0 primary and 2 open,
        // a request for 2 clears 0 and marks 2.
        Entry.second.isPrimary = false;
        // Only an open list can become the primary one.
        if (Entry.first == BattleListId && Open != m_BattleLists.end()) {
            Entry.second.isPrimary = true;
            Found = true;
        }
    }
    if (Found) {
        m_pPrimaryBattleList = Open->second;
        Q_EMIT widgetVisible(BATTLE_LIST);
        m_pSidebarOptions->setBattleListsOptions(Marked);
        return;
    }
    // The request failed: the former primary list returns, and widgetVisible balances the
    // widgetHidden sent above.
    m_pPrimaryBattleList = pFormerPrimary;
    if (m_pPrimaryBattleList) {
        Q_EMIT widgetVisible(BATTLE_LIST);
    }
}

void TBattleListControllerStorage::publishStatusLine(const char* pTextId, const QColor& Color)
{
    // qtTrId looks the text up at the time of the message and returns the id itself if no
    // translation is loaded for it.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(qtTrId(pTextId), Color));
}

} // namespace zarno::gamewindow
