/*
 * Keeps the friend table in step with the session's friend list storage and handles group changes
 * and unfriending. An edit is sent to the server, written to the storage at once and announced
 * with friendListChanged, which brings it back into the table. Unfriending takes two steps: the
 * menu stores the account in m_PendingUnfriendAccount, and the accepted question removes it, with
 * 0 meaning that nothing is pending. The storage connection made by showDialogTab outlives
 * hideDialogTab.
 */
#include "gamewindow/social/TFriendsFriendListPageController.h"

#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/social/TFriendListModel.h"
#include "gamewindow/social/TFriendListSortProxyModel.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "sessioninterface/IGameSession.h"

#include <exception>

namespace zarno::gamewindow {

namespace {

// Gives null when the session, its friends storage or the list is missing, so callers check one
// pointer. A result that is not null also proves that the session exists, which is why they use
// m_pGameSession afterwards without another check.
std::shared_ptr<zarno::friends::TFriendsFriendListStorage> friendListStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pFriends = pSession ? pSession->getFriendsStorage() : nullptr;
    return pFriends ? pFriends->friendListStorage() : nullptr;
}

} // namespace

TFriendsFriendListPageController::TFriendsFriendListPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : IDialogTabPage(nullptr)
    , m_pFriendList(new TFriendListSortProxyModel(this))
    , m_pConfirmDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    // Either button ends the question, and the dialogClosed handler below then drops the pending
    // account, so declining needs no handler of its own.
    m_pConfirmDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TFriendsFriendListPageController::onConfirmDialogAccepted);
    // Also after YES, whose answer is sent before the question closes: a late answer finds no account.
    connect(m_pConfirmDialog.get(), &TMessageDialogController::dialogClosed, this,
        [this] { m_PendingUnfriendAccount = 0; });
}

TFriendsFriendListPageController::~TFriendsFriendListPageController()
{
    m_Connections.disconnectAll();
}

void TFriendsFriendListPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A friend of the old session's account must not be removed through the new one.
    m_pConfirmDialog->closeDialog();
    // The table and its connection still belong to the previous storage until showDialogTab runs
    // again.
    m_pGameSession = std::move(pGameSession);
}

void TFriendsFriendListPageController::showDialogTab()
{
    // Comes before the storage check: hiding keeps the connection, so showing the page without a
    // storage must still stop it from following the old one.
    m_Connections.disconnectAll();
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    if (!pListStorage) {
        return;
    }
    m_Connections.add(connect(pListStorage.get(), &zarno::friends::TFriendsFriendListStorage::friendListChanged,
        this, &TFriendsFriendListPageController::refreshFriendList));
    // Shows the stored list at once instead of waiting for the server's answer to the request
    // below.
    refreshFriendList();
    m_pGameSession->getFriendsProtocolMessageHandler()->requestFriendList();
}

void TFriendsFriendListPageController::hideDialogTab()
{
    // The social dialog closes (also on a session change) through here: the question goes with it.
    m_pConfirmDialog->closeDialog();
    // The table keeps following the storage while another tab shows, so it is current when this one returns.
}

void TFriendsFriendListPageController::refreshFriendList()
{
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    if (!pListStorage) {
        return;
    }
    m_pFriendList->friendListModel().setItems(pListStorage->friendList().entries());
    m_pFriendList->invalidateFilter();
    // Sorts the new rows as well; invalidateFilter alone only decides again which rows are shown.
    m_pFriendList->invalidate();
}

TFriendsFriendListPageController::EShowFilter TFriendsFriendListPageController::showFilter() const
{
    return static_cast<EShowFilter>(m_pFriendList->showFilter());
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter Filter)
{
    // Setting the current filter again does no work and emits nothing, which also keeps a two-way
    // QML binding from looping.
    if (Filter == showFilter()) {
        return;
    }
    m_pFriendList->setShowFilter(static_cast<int>(Filter));
    m_pFriendList->invalidateFilter();
    Q_EMIT showFilterChanged();
}

// QML passes the ID as a signed int, and the cast restores the unsigned value: -1 stands for
// 4294967295. The same holds for the context menu below.
void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    if (!pListStorage) {
        return;
    }
    const QString Name = pListStorage->friendList().mainCharacterName(static_cast<quint32>(AccountIDRaw));
    // The search runs in whichever page handles this action, so the friend list needs no pointer
    // to it.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionFriendsDialogSearchAccount>(Name));
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    try {
        fillContextMenu(static_cast<quint32>(AccountIDRaw));
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Friend list: the friend's menu did not open:" << Error.what();
    }
}

// Leaves exceptions to showContextMenuForAccountID, which logs them. Both pointers are checked
// before the menu is cleared, so an early return leaves its entries alone.
void TFriendsFriendListPageController::fillContextMenu(quint32 AccountId)
{
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    const auto pMenu = TContextMenuController::instance();
    if (!pListStorage || !pMenu) {
        return;
    }
    const int Group = static_cast<int>(pListStorage->friendList().friendGroup(AccountId));
    // The menu is a shared instance and may still hold entries from its last use, whose handlers
    // are bound to another account.
    pMenu->clearEntries();
    const struct
    {
        const char* text;
        int group;
    } GroupEntries[] = {
        { "friends_changefriendgroup_contacts", zarno::friends::Contact },
        { "friends_changefriendgroup_friends", zarno::friends::Friend },
        { "friends_changefriendgroup_close_friends", zarno::friends::CloseFriend },
    };
    for (const auto& Entry : GroupEntries) {
        auto* pEntry = pMenu->addEntry(qtTrId(Entry.text), QString());
        pEntry->setCheckable(true);
        // Marks the present group: for an account in Friend the three entries are unchecked,
        // checked, unchecked. With a group outside this table none is checked.
        pEntry->setChecked(Group == Entry.group);
        // Copied because the handler runs after this function has returned, when the table and the
        // loop reference no longer exist. The account ID is captured by value for the same reason.
        const int NewGroup = Entry.group;
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
            [this, AccountId, NewGroup] { moveAccountToFriendGroup(AccountId, NewGroup); });
    }
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("friends_unfriend"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, AccountId] {
            // Must be set before the question opens, since showUnfriendConfirmation reads the
            // account from this member and returns when it is 0.
            m_PendingUnfriendAccount = AccountId;
            showUnfriendConfirmation();
        });
    pMenu->show();
}

void TFriendsFriendListPageController::moveAccountToFriendGroup(quint32 AccountId, int Group)
{
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    if (!pListStorage) {
        return;
    }
    const auto NewGroup = static_cast<zarno::friends::EFriendGroup>(Group);
    m_pGameSession->getFriendsProtocolMessageHandler()->changeFriendGroup(AccountId, NewGroup);
    // Shown at once; the server's next list decides.
    pListStorage->friendList().setFriendGroup(AccountId, NewGroup);
    // Emitted on the storage's behalf, because its list was edited directly. Going through the
    // signal refreshes this table and also reaches other listeners, which a direct
    // refreshFriendList call would not.
    Q_EMIT pListStorage->friendListChanged();
}

void TFriendsFriendListPageController::showUnfriendConfirmation()
{
    const auto pListStorage = friendListStorageOf(m_pGameSession);
    if (!pListStorage || m_PendingUnfriendAccount == 0) {
        return;
    }
    // The name comes from the server: the message dialog shows plain text.
    const QString Name = pListStorage->friendList().mainCharacterName(m_PendingUnfriendAccount);
    try {
        // Set before the message is shown, so markup inside a name appears as literal characters.
        m_pConfirmDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
        m_pConfirmDialog->showMessage(qtTrId("friends_unfriend_confirmation_title"),
            qtTrId("friends_unfriend_confirmation").arg(Name), yesNoMessageDialogButtons());
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Friend list: the unfriend question did not open:" << Error.what();
    }
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    // An accept with no pending account, such as a second one after the first was handled, must
    // not send a removal for account 0.
    if (m_PendingUnfriendAccount == 0) {
        return;
    }
    try {
        const auto pListStorage = friendListStorageOf(m_pGameSession);
        if (pListStorage) {
            // Sent before the local removal: if sending throws, the friend stays in the storage
            // and in the table.
            m_pGameSession->getFriendsProtocolMessageHandler()->removeFriend(m_PendingUnfriendAccount);
            pListStorage->friendList().removeFriend(m_PendingUnfriendAccount);
            Q_EMIT pListStorage->friendListChanged();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Friend list: the friendship could not be ended:" << Error.what();
    }
    // Cleared after a failure too, so a later accept cannot repeat the removal; the player has to
    // start again from the menu.
    m_PendingUnfriendAccount = 0;
}

QObject* TFriendsFriendListPageController::friendListObject() const
{
    return m_pFriendList;
}

} // namespace zarno::gamewindow
