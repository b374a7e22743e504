/*
 * Keeps one highlight reason for the social button and turns a click into an action that opens the
 * matching dialog page. Signals from the session's friends and team-finder handlers arrive in
 * small slots, which pass a reason to highlightFor; a click reads that reason, clears it if the
 * dialog is closed, and publishes the action. The dialog itself is never opened from here, only
 * asked whether it is on the stack.
 */
#include "gamewindow/social/TSocialButtonController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "sessioninterface/IGameSession.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

namespace zarno::gamewindow {

// Shares ownership of the dialog, so it can be asked about its state for as long as the button
// exists.
TSocialButtonController::TSocialButtonController(std::shared_ptr<TSocialDialogController> pSocialDialog)
    : QObject(nullptr)
    , m_pSocialDialog(std::move(pSocialDialog))
{
}

TSocialButtonController::~TSocialButtonController()
{
    m_Connections.disconnectAll();
}

void TSocialButtonController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // An open dialog shows what the highlight pointed at; a closed one leaves nothing of the old session to see.
    if (m_HighlightReason != None && !isDialogOpen()) {
        m_HighlightReason = None;
        Q_EMIT changed();
    }
    // The old handlers are disconnected before the new session is stored, so their late signals
    // cannot light the button. With a null session no new connections follow.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    if (pFriends) {
        using TFriends = zarno::friends::TFriendsProtocolMessageHandler;
        m_Connections.add(connect(pFriends.get(), &TFriends::newFriendInviteReceived, this,
            &TSocialButtonController::onFriendsInviteReceived));
        m_Connections.add(connect(pFriends.get(), &TFriends::newFriendshipReceived, this,
            &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    const auto pTeamFinder = m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
    if (pTeamFinder) {
        using TTeamFinder = zarno::teamfinder::TTeamFinderProtocolMessageHandler;
        m_Connections.add(connect(pTeamFinder.get(), &TTeamFinder::ownTeamUpdateAvailable, this,
            &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_Connections.add(connect(pTeamFinder.get(), &TTeamFinder::teamLisUpdateAvailable, this,
            &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

void TSocialButtonController::onSocialButtonClicked()
{
    // The starting value also serves None and TeamListUpdate: a click without a highlight opens
    // page 5, while FriendInvite leads to page 1.
    int Page = JoinTeamPage;
    switch (m_HighlightReason) {
    case FriendInvite:
        Page = InvitesPage;
        break;
    case Friendship:
        Page = FriendListPage;
        break;
    case OwnTeamUpdate:
        Page = AssembleTeamPage;
        break;
    case TeamListUpdate:
    case None:
        break;
    }
    // Done after the page is chosen, which needs the reason, and before the action is published:
    // once the action has opened the dialog, isDialogOpen() would keep the highlight from being
    // cleared.
    if (m_HighlightReason != None && !isDialogOpen()) {
        m_HighlightReason = None;
        Q_EMIT changed();
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenSocialDialog>(Page));
}

// This slot and the next three only name their reason; highlightFor decides whether it counts.
void TSocialButtonController::onFriendsInviteReceived()
{
    highlightFor(FriendInvite);
}

void TSocialButtonController::onFriendshipEstablishedReceived()
{
    highlightFor(Friendship);
}

void TSocialButtonController::onOwnTeamUpdateAvailable()
{
    highlightFor(OwnTeamUpdate);
}

void TSocialButtonController::onTeamLisUpdateAvailable()
{
    highlightFor(TeamListUpdate);
}

bool TSocialButtonController::isDialogOpen() const
{
    // A missing dialog counts as closed.
    return m_pSocialDialog && m_pSocialDialog->isDialogOnStack();
}

// The latest reason wins: a Friendship after a FriendInvite replaces it, and a click then opens
// the friend list. A repeated reason emits nothing. News that comes while the dialog is open is
// dropped, not kept for later.
void TSocialButtonController::highlightFor(EHighlightReason Reason)
{
    if (Reason == m_HighlightReason || isDialogOpen()) {
        return;
    }
    m_HighlightReason = Reason;
    Q_EMIT changed();
}

} // namespace zarno::gamewindow
