/*
 * Runs a tab with received invites, sent invites and blocked accounts, and the context menus on
 * their rows. Showing the tab connects it to the session's invite storage, fills the models from
 * what the storage already holds, then asks the server for new lists; when the storage reports a
 * change, the refresh methods refill the models. Menu choices travel the other way, through
 * showInvitesMenu to the session's message handler, and touch no model themselves. The session has
 * to be set before the tab is shown, since setting it connects nothing.
 */
#include "gamewindow/social/TFriendsInvitesPageController.h"

#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/social/TBlacklistModel.h"
#include "gamewindow/social/TInviteListModel.h"
#include "sessioninterface/IGameSession.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

using TInviteAnswer = std::function<void(zarno::friends::TFriendsProtocolMessageHandler&, quint32)>;

// Null when there is no session, no friends storage or no invite storage, so callers test one
// pointer instead of three. A non-null result also proves that the session passed in was not null.
std::shared_ptr<zarno::friends::TFriendsInviteStorage> inviteStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pFriends = pSession ? pSession->getFriendsStorage() : nullptr;
    return pFriends ? pFriends->inviteStorage() : nullptr;
}

// Fills the shared menu with one entry per answer (an empty text is a separator) and shows it. Each entry asks
// the session for its handler when it is chosen.
void showInvitesMenu(QObject* pContext, const std::shared_ptr<zarno::game::IGameSession>& pSession,
    quint32 AccountId, const std::vector<std::pair<const char*, TInviteAnswer>>& Answers)
{
    const auto pMenu = TContextMenuController::instance();
    if (!pSession || !pMenu) {
        return;
    }
    // The menu is a shared instance, so entries left by its last user must go before new ones are
    // added.
    pMenu->clearEntries();
    for (const auto& Answer : Answers) {
        // Tested before the text is translated. The separator's answer is an empty std::function,
        // which would throw std::bad_function_call if an entry ever called it.
        if (Answer.first == nullptr) {
            pMenu->addSeparator();
            continue;
        }
        // The entry is triggered after this function has returned, when the caller's temporary
        // list is gone, so the lambda holds copies of the answer and the account id. Its copy of
        // pSession keeps the session alive while the connection exists, and pContext ends the
        // connection when the page is destroyed.
        const TInviteAnswer Call = Answer.second;
        QObject::connect(pMenu->addEntry(qtTrId(Answer.first), QString()), &TContextMenuEntryItem::triggered, pContext,
            [pSession, AccountId, Call] {
                // Qt does not support exceptions leaving a slot, so a failed send ends here in the
                // log. Without a handler the choice does nothing.
                try {
                    if (const auto pHandler = pSession->getFriendsProtocolMessageHandler()) {
                        Call(*pHandler, AccountId);
                    }
                } catch (const std::exception& Error) {
                    qCCritical(lcGamewindow) << "Invites: the answer was not sent:" << Error.what();
                }
            });
    }
    pMenu->show();
}

// Binds the group now and takes the account id later: acceptAs(Friend) gives an answer that calls
// acceptInvite(AccountId, Friend).
TInviteAnswer acceptAs(zarno::friends::EFriendGroup Group)
{
    return [Group](zarno::friends::TFriendsProtocolMessageHandler& Handler, quint32 AccountId) {
        Handler.acceptInvite(AccountId, Group);
    };
}

} // namespace

// The models are children of the page and are deleted with it. The page itself starts without a
// parent; its owner has to give it one or delete it.
TFriendsInvitesPageController::TFriendsInvitesPageController()
    : IDialogTabPage(nullptr)
    , m_pReceivedInvites(new TInviteListModel(this))
    , m_pSentInvites(new TInviteListModel(this))
    , m_pBlacklist(new TBlacklistModel(this))
{
}

TFriendsInvitesPageController::~TFriendsInvitesPageController()
{
    m_Connections.disconnectAll();
}

// Stores the session only. Connections to a former session's storage last until the next
// showDialogTab or hideDialogTab, so the tab should be hidden before the session changes.
void TFriendsInvitesPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TFriendsInvitesPageController::setShownListType(EShownListType Type)
{
    if (Type == m_ShownListType) {
        return;
    }
    m_ShownListType = Type;
    Q_EMIT shownListTypeChanged();
}

// Dropping the old connections first means that showing the tab twice in a row does not refresh
// the lists twice per change. The view returns to the received invites even when there is no
// session.
void TFriendsInvitesPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    setShownListType(ReceivedInvites);
    const auto pInvites = inviteStorageOf(m_pGameSession);
    if (!pInvites) {
        return;
    }
    using TInviteStorage = zarno::friends::TFriendsInviteStorage;
    // Connected before the requests below go out, so that no change they cause can be missed.
    m_Connections.add(connect(pInvites.get(), &TInviteStorage::inviteListChanged, this,
        &TFriendsInvitesPageController::refreshInvites));
    m_Connections.add(connect(pInvites.get(), &TInviteStorage::blacklistChanged, this,
        &TFriendsInvitesPageController::refreshBlacklist));
    // Shows what the storage already knows at once, without waiting for the server.
    refreshInvites();
    refreshBlacklist();
    const auto pHandler = m_pGameSession->getFriendsProtocolMessageHandler();
    pHandler->requestInvites();
    pHandler->requestBlacklist();
}

void TFriendsInvitesPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

// Without a storage the models keep their last contents; they are not emptied.
void TFriendsInvitesPageController::refreshInvites()
{
    if (const auto pInvites = inviteStorageOf(m_pGameSession)) {
        m_pReceivedInvites->setItems(pInvites->receivedInvites());
        m_pSentInvites->setItems(pInvites->sentInvites());
    }
}

void TFriendsInvitesPageController::refreshBlacklist()
{
    if (const auto pInvites = inviteStorageOf(m_pGameSession)) {
        m_pBlacklist->setItems(pInvites->blacklist());
    }
}

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    showInvitesMenu(this, m_pGameSession, InvitedAccountID,
        { { "friends_cancel_invite",
            [](zarno::friends::TFriendsProtocolMessageHandler& Handler, quint32 Account) {
                Handler.cancelInvite(Account);
            } } });
}

void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    showInvitesMenu(this, m_pGameSession, InvitedAccountID,
        { { "friends_accept_invite_contact", acceptAs(zarno::friends::Contact) },
            { "friends_accept_invite_friend", acceptAs(zarno::friends::Friend) },
            { "friends_accept_invite_closefriend", acceptAs(zarno::friends::CloseFriend) },
            { nullptr, nullptr },
            { "friends_decline_invite",
                [](zarno::friends::TFriendsProtocolMessageHandler& Handler, quint32 Account) {
                    Handler.declineInvite(Account);
                } },
            { "friends_blacklist_inviter",
                [](zarno::friends::TFriendsProtocolMessageHandler& Handler, quint32 Account) {
                    // Two messages in this order: the invite is declined, then its sender is
                    // blocked. If the first call throws, the second is not made.
                    Handler.declineInvite(Account);
                    Handler.addToBlacklist(Account);
                } } });
}

void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    showInvitesMenu(this, m_pGameSession, BlacklistedAccountID,
        { { "friends_remove_from_blacklist",
            [](zarno::friends::TFriendsProtocolMessageHandler& Handler, quint32 Account) {
                Handler.removeFromBlacklist(Account);
            } } });
}

// Defined here because the conversion to QObject needs the complete model type, which the header
// only forward declares.
QObject* TFriendsInvitesPageController::receivedInvitesObject() const
{
    return m_pReceivedInvites;
}

QObject* TFriendsInvitesPageController::sentInvitesObject() const
{
    return m_pSentInvites;
}

QObject* TFriendsInvitesPageController::blacklistObject() const
{
    return m_pBlacklist;
}

} // namespace zarno::gamewindow
