/*
 * Runs one battle list widget: it shows the creature rows through a sorting and filtering proxy,
 * keeps the list's saved options and turns hovering, clicks and target choices in the QML item
 * into game actions. Settings take a round trip: a method changes m_Options, saveWidgetOptions
 * writes them to the session's sidebar options, and their change signal leads back to
 * onThisWidgetOptionsChanged, which updates the proxy and the view. For creatures, the session's
 * provider offers the possible actions and the mouse mapper picks the one bound to the button and
 * modifiers. Without a session these paths end early and nothing is published for a creature.
 */
#include "gamewindow/sidebars/TBattleListController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionMakeBattleListPrimary.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <iterator>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl BattleListDocument(QStringLiteral("qrc:/qml/battlelist.qml"));

// Mouse-control contexts of the rows.
constexpr int BattleListInteractionContext = 1;
constexpr int PartyListInteractionContext = 2;
// The value of Qt::LeftButton, to match the raw button numbers that clicks carry.
constexpr int LeftMouseButton = 1;

// The configuration menu's sort entries, in sort-key order.
const char* const BattleListSortEntryTexts[] = {
    "battlelist_configure_menuentry_sortby_age_ascending",
    "battlelist_configure_menuentry_sortby_age_descending",
    "battlelist_configure_menuentry_sortby_distance_ascending",
    "battlelist_configure_menuentry_sortby_distance_descending",
    "battlelist_configure_menuentry_sortby_hitpoints_ascending",
    "battlelist_configure_menuentry_sortby_hitpoints_descending",
    "battlelist_configure_menuentry_sortby_name_ascending",
    "battlelist_configure_menuentry_sortby_name_descending",
};

// Keeps standard exceptions from leaving a slot and entering Qt's event loop. Nothing is rolled
// back: what the function changed before it threw stays changed.
template <typename TFunction> void guardedBattleListCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Battle list:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TBattleListController::TBattleListController(TBattleListID BattleListId,
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
    TBattleListDataModel* pBattleListDataModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(BattleListDocument, pGameWindowQuickItem, pQmlEngine)
    , m_BattleListId(BattleListId)
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pBattleListDataModel(pBattleListDataModel)
    , m_RenameDialog(qtTrId("battlelist_rename"), qtTrId("battlelist_rename_text"), MaximumNameLength, pQmlEngine,
          pGameWindowQuickItem)
{
    qRegisterMetaType<TBattleListID>("zarno::gamewindow::TBattleListID");
    auto* pItem = widgetQuickItem();
    pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // These signals are declared in QML, so there is no C++ member to point to and the connection
    // goes by text. The signatures are matched at run time: a parameter changed on one side only
    // leaves the signal unconnected, with no more than a warning.
    connect(pItem, SIGNAL(currentlyHoveredCreatureChanged(int)), this, SLOT(onCurrentlyHoveredCreatureChanged(int)));
    connect(pItem, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int)));
    connect(pItem, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int)));
    // An empty answer is valid, so the user can take a name away again.
    m_RenameDialog.setEmptyTextAllowed(true);
    connect(&m_RenameDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TBattleListController::onNewNameEntered);
    // With dynamic sorting on, one sort call is enough: the proxy keeps the rows in order as they
    // come and change, also those of the source model set afterwards. A newly chosen sort key
    // reaches it through setBattleListWidgetOptions, not through another sort call.
    m_Proxy.setDynamicSortFilter(true);
    m_Proxy.sort(0, Qt::AscendingOrder);
    m_Proxy.setSourceModel(m_pBattleListDataModel);
}

const std::vector<int>& TBattleListController::creatureContextMenuOrder()
{
    // Built at the first call and then shared by all battle lists. The separator stands between
    // groups and therefore occurs three times; an id moved past one of them changes its group in
    // the menu.
    static const std::vector<int> Order { input::GAMEACTION_StartTalkingToNpc, input::GAMEACTION_Attack,
        input::GAMEACTION_StopAttack, input::GAMEACTION_Follow, input::GAMEACTION_StopFollow, input::GAMEACTION_Look,
        input::GAMEACTION_LookAtCreature, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_OpenMessageToChatChannel, input::GAMEACTION_InvitePlayerToPrivateChatChannel,
        input::GAMEACTION_AddNewVip, input::GAMEACTION_IgnoreName, input::GAMEACTION_UnignoreName,
        input::GAMEACTION_InviteToParty, input::GAMEACTION_JoinParty, input::GAMEACTION_RevokePartyInvitation,
        input::GAMEACTION_PassPartyLeadership, input::GAMEACTION_JoinAggression, input::GAMEACTION_InspectPlayer,
        input::GAMEACTION_AskToInspectPlayer, input::GAMEACTION_InviteToInspectPlayer,
        input::GAMEACTION_AllowInspectPlayer, input::GAMEACTION_RevokeInspectPlayer,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_ReportName, input::GAMEACTION_ReportBot,
        input::GAMEACTION_ReportHireling, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_CopyCreatureName };
    return Order;
}

TBattleListController::~TBattleListController()
{
    // The context menu, the premium storage and the options can all outlive this widget, so their
    // signals are cut before its members go.
    m_ContextMenuConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

// No storage counts as no premium, so until one is set the entry for a second list leads to the
// store.
bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// The getter is const but the variant needs a plain QObject pointer, hence the cast. The proxy is
// a member, so the pointer holds only as long as this controller lives.
QVariant TBattleListController::battleListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TBattleListDataModelSortFilterProxy*>(&m_Proxy));
}

void TBattleListController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A name asked for in one game must not rename the list of the next character.
    m_RenameDialog.closeDialog();
    m_GameSessionConnections.disconnectAll();
    // Emptied right away because the next session may be null or lack a configuration; with the
    // old pointer kept, a later save would write into the former character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                    &TBattleListController::onThisWidgetOptionsChanged));
            // Applies what the options already hold, for which no change signal will come.
            onThisWidgetOptionsChanged(m_BattleListId);
        }
    }
    // Also without a session: the proxy then shows every row.
    m_Proxy.setGameSession(m_pGameSession);
}

void TBattleListController::setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this, &TBattleListController::premiumTimeChanged));
    }
    // Sent for a null storage too, so the view drops a premium state it showed before.
    Q_EMIT premiumTimeChanged();
}

void TBattleListController::onRequestClose()
{
    // The record goes first, so that whoever handles battleListClosed no longer finds this list's
    // id among the options.
    removeThisBattleListOptionsIfNotSpecialBattleList();
    Q_EMIT battleListClosed(m_BattleListId);
    Q_EMIT widgetClosed();
}

void TBattleListController::saveWidgetOptions()
{
    guardedBattleListCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // Size and state are read from the widget at every save, also when only a filter or the
        // name changed. Otherwise the change signal would bring back the older height in m_Options
        // and undo the user's last resize.
        m_Options.contentMaximized = isMaximized();
        m_Options.contentHeight = maximizedContentHeight();
        m_pSidebarOptions->setBattleListOptions(m_BattleListId, m_Options);
    });
}

// Premium is checked again at the click: if it ran out while the menu was open, the entry leads to
// the store although it carried no premium hint.
void TBattleListController::requestOpenSecondaryBattleList()
{
    if (hasPremiumStatus()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>());
        return;
    }
    zarno::store::TStoreOpenParameters PremiumOffers;
    PremiumOffers.kind = 1;
    PremiumOffers.categoryKind = 0;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(PremiumOffers));
}

// Leaves this list's own isPrimary alone; a new value arrives only with the saved options.
void TBattleListController::requestMakePrimary()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionMakeBattleListPrimary>(m_BattleListId));
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    guardedBattleListCall("removing its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        // The record under the list's own id goes in every case, whatever kind of list it is. A
        // primary or party list is then stored under a fixed id for closed lists, while any other
        // list gets no such copy. The primary flag is tested first, so a list with both flags
        // would be kept as the primary one only.
        m_pSidebarOptions->removeBattleListOptions(m_BattleListId);
        if (m_Options.isPrimary) {
            m_pSidebarOptions->setBattleListOptions(ClosedPrimaryBattleListId, m_Options);
        } else if (m_Options.isPartyView) {
            m_pSidebarOptions->setBattleListOptions(ClosedPartyViewBattleListId, m_Options);
        }
    });
}

// This slot carries no id, so it passes the list's own, which always gets past the id check.
void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_BattleListId);
}

void TBattleListController::onThisWidgetOptionsChanged(TBattleListID BattleListId)
{
    // The signal tells of changes to any battle list, so every open list receives it and drops the
    // ids of the others.
    if (!m_pSidebarOptions || BattleListId != m_BattleListId) {
        return;
    }
    const auto& Saved = m_pSidebarOptions->getBattleListsOptions();
    const auto Found = Saved.find(m_BattleListId);
    if (Found == Saved.end()) {
        // A list without a record starts from default options, to which the save adds the widget's
        // present size.
        m_Options = zarno::config::TBattleListOptions();
        // Writing the new entry comes back here through the options' change signal.
        saveWidgetOptions();
        // The new record is applied by the nested call. Found still marks the end of the map from
        // before the insertion and must not be read.
        return;
    }
    m_Options = Found->second;
    setInitialContentHeightAndMaximized(m_Options.contentHeight, m_Options.contentMaximized);
    m_Proxy.setBattleListWidgetOptions(m_Options);
    // Comes last, so that a handler finds the new size and the proxy's new filters already in
    // place.
    Q_EMIT optionsChanged();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    // Only the options change here; the view follows when the save comes back as optionsChanged.
    m_Options.showFilters = !m_Options.showFilters;
    saveWidgetOptions();
}

bool TBattleListController::isFilterActive(EBattleListWidgetFilterKey FilterKey) const
{
    return m_Options.battleListFilters.contains(int(FilterKey));
}

void TBattleListController::toggleFilter(EBattleListWidgetFilterKey FilterKey)
{
    // removeOne tells whether the key was there, so one call both tests and removes. With filters
    // 2 and 5, toggling 5 leaves 2, and toggling 5 again gives 2 and 5. Toggling 2 twice gives 5
    // and 2: the order changes, which does not matter to isFilterActive, as it tests only for
    // presence.
    if (!m_Options.battleListFilters.removeOne(int(FilterKey))) {
        m_Options.battleListFilters.append(int(FilterKey));
    }
    saveWidgetOptions();
}

void TBattleListController::requestEditName()
{
    // The dialog starts with the present name; the answer arrives through textEntered in
    // onNewNameEntered.
    m_RenameDialog.showWithText(m_Options.name);
}

void TBattleListController::onNewNameEntered(QString EnteredName)
{
    // Kept as typed: escaping here as well would grow every "&" on each rename.
    m_Options.name = EnteredName;
    saveWidgetOptions();
}

void TBattleListController::selectSortKey(int SortKey)
{
    // The cast relies on the menu texts standing in the order of the enum's values: index 2, the
    // third text, must be distance ascending. A text inserted in the middle would shift the
    // meaning of all that follow.
    m_Options.selectSortCriterion(static_cast<zarno::config::EBattleListWidgetSortKey>(SortKey));
    saveWidgetOptions();
}

void TBattleListController::onShowConfigurationMenu()
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    // The menu is one shared instance and may still hold the entries of its last user.
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("battlelist_rename")), &TContextMenuEntryItem::triggered, this,
        &TBattleListController::requestEditName);
    if (!m_Options.isPartyView) {
        connect(pMenu->addEntry(qtTrId("battlelist_open_secondary"),
                    hasPremiumStatus() ? QString() : qtTrId("context_premium_feature")),
            &TContextMenuEntryItem::triggered, this, &TBattleListController::requestOpenSecondaryBattleList);
    }
    // So a primary list offers renaming and a second list, the party view only renaming, and any
    // other list these two and becoming primary. The sort entries follow for all of them.
    if (!m_Options.isPrimary && !m_Options.isPartyView) {
        connect(pMenu->addEntry(qtTrId("battlelist_make_primary")), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestMakePrimary);
    }
    pMenu->addSeparator();
    // Only the leading criterion gets the check mark. With the order 4, 0, 6 just the entry at
    // index 4, hitpoints ascending, is checked; with an empty order, -1 matches no entry.
    const int FirstKey = m_Options.battleListSortOrder.isEmpty() ? -1 : m_Options.battleListSortOrder.first();
    for (int SortKey = 0; SortKey < int(std::size(BattleListSortEntryTexts)); ++SortKey) {
        auto* pEntry = pMenu->addEntry(qtTrId(BattleListSortEntryTexts[SortKey]));
        pEntry->setCheckable(true);
        pEntry->setChecked(SortKey == FirstKey);
        // The key is captured by value, because the entry is clicked long after the loop variable
        // is gone.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, SortKey] { selectSortKey(SortKey); });
    }
    if (pMenu->hasEntries()) {
        pMenu->show();
    }
}

// The party view has its own mouse bindings, so the same click can do something else there.
int TBattleListController::interactionContext() const
{
    return m_Options.isPartyView ? PartyListInteractionContext : BattleListInteractionContext;
}

// Asked anew at each call, since what can be done with a creature changes. Without a session or
// provider the result is empty, and callers simply find no match.
std::vector<std::shared_ptr<zarno::input::IGameAction>> TBattleListController::offeredActions(int CreatureID) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListGameActionProvider() : nullptr;
    return pProvider ? pProvider->getGameActions(CreatureID) : std::vector<std::shared_ptr<zarno::input::IGameAction>>();
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    guardedBattleListCall("following the mouse", [this, CreatureID] {
        // Remembered even without a session or while a menu is open, because opening and closing
        // the menu call this method again with the stored id.
        m_HoveredCreature = CreatureID;
        if (!m_pGameSession) {
            return;
        }
        // While a creature's menu is open, the menu's creature stays the one in question.
        const int Creature = m_ContextMenuCreature != 0 ? m_ContextMenuCreature : CreatureID;
        const auto Offered = offeredActions(Creature);
        std::shared_ptr<zarno::input::IGameAction> pEntry;
        // Null actions, and those whose class does not fit their type, are passed over; the first
        // match is enough.
        for (const auto& pAction : Offered) {
            if (pAction && pAction->type() == input::GAMEACTION_CreatureEntry
                && dynamic_cast<const zarno::input::TGameActionCreature*>(pAction.get()) != nullptr) {
                pEntry = pAction;
                break;
            }
        }
        const auto pCursor = TMouseCursorController::instance();
        if (pCursor && m_pMouseInputToGameActionMapper) {
            // The hover signal carries no modifiers, so the keyboard is asked directly. The cursor
            // thus shows what a left click would do with, say, Shift held at this moment.
            const auto pLeftClick = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
                interactionContext(), LeftMouseButton, int(QGuiApplication::queryKeyboardModifiers()), Offered);
            if (pLeftClick) {
                // Set before the region is entered below, so the cursor is right from the start.
                // With nothing bound, the region keeps its former type.
                pCursor->setRegionCursorType(
                    TMouseCursorController::BattleList, TMouseCursorController::mouseCursorTypeForGameAction(pLeftClick));
            }
        }
        if (pCursor) {
            // Goes by the creature really under the mouse, not by the menu's. With a menu open for
            // creature 7 and the mouse leaving the rows, the id is 0: the region is left, while
            // the entry action published below is still that of 7.
            if (CreatureID == 0) {
                pCursor->onExitRegion(TMouseCursorController::BattleList);
            } else {
                pCursor->onEnterRegion(TMouseCursorController::BattleList);
            }
        }
        // The provider offers the entry action also for no creature (id 0), which clears the highlight; an empty
        // action is not sent on, since not every handler on the router takes one.
        if (pEntry) {
            Q_EMIT publishGameAction(pEntry);
        }
    });
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    guardedBattleListCall("answering a click", [this, CreatureID, MouseButtonRaw, KeyboardModifiersRaw] {
        if (!m_pGameSession || !m_pMouseInputToGameActionMapper) {
            return;
        }
        // Offered for the clicked creature itself, even if a menu is open for another one.
        const auto Offered = offeredActions(CreatureID);
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            interactionContext(), MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound) {
            return;
        }
        // Not published like the others: the list builds the menu itself, from the same actions
        // the click was matched against.
        if (pBound->type() == input::GAMEACTION_ContextMenu) {
            openCreatureContextMenu(CreatureID, Offered);
            return;
        }
        Q_EMIT publishGameAction(pBound);
    });
}

void TBattleListController::openCreatureContextMenu(
    int CreatureID, const std::vector<std::shared_ptr<zarno::input::IGameAction>>& Offered)
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    // Set before the hover method runs, which then publishes this creature's entry and keeps doing
    // so until the menu closes.
    m_ContextMenuCreature = CreatureID;
    onCurrentlyHoveredCreatureChanged(m_HoveredCreature);
    const auto Ordered = orderGameActionsForContextMenu(Offered, creatureContextMenuOrder());
    // A connection left from an earlier opening would run the closing slot twice.
    m_ContextMenuConnections.disconnectAll();
    m_ContextMenuConnections.add(connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
        &TBattleListController::onContextMenuControllerMenuClosed));
    // The modifier hints always come from the battle list's bindings, also in the party view.
    const auto boundTo = [this](Qt::KeyboardModifier Modifier) {
        return m_pMouseInputToGameActionMapper->findMouseBoundActions(
            BattleListInteractionContext, LeftMouseButton, int(Modifier));
    };
    pMenu->buildEntriesForGameActions(
        Ordered, boundTo(Qt::ShiftModifier), boundTo(Qt::ControlModifier), boundTo(Qt::AltModifier));
    pMenu->show();
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    // Cleared before the hover method runs, or that would choose the menu's creature once more. It
    // now publishes the entry for the row under the mouse, or for id 0 if there is none.
    m_ContextMenuCreature = 0;
    onCurrentlyHoveredCreatureChanged(m_HoveredCreature);
    // Other users open the same menu, and without this their closing it would arrive here as well.
    m_ContextMenuConnections.disconnectAll();
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    guardedBattleListCall("choosing a target", [this, CreatureIDRaw] {
        if (!m_pGameSession) {
            return;
        }
        // Does not ask the mouse mapper: choosing a target means the target action whatever the
        // buttons are bound to. The first match is published, and nothing happens if the provider
        // offers none.
        for (const auto& pAction : offeredActions(CreatureIDRaw)) {
            if (pAction && pAction->type() == zarno::input::TGameActionTargetSelected::Type) {
                Q_EMIT publishGameAction(pAction);
                return;
            }
        }
    });
}

} // namespace zarno::gamewindow
