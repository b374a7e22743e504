/*
 * Fills a filtered badge model from the session's friends storage while the page is shown. Showing
 * the page resets the filter, loads the badges already stored, listens for accountBadgesChanged
 * and then asks the server, so later changes reach the model through the signal. Without a session
 * no badges are loaded and nothing is sent.
 */
#include "gamewindow/social/TFriendsBadgesPageController.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "gamewindow/social/TAccountBadgesSortProxyModel.h"
#include "gamewindow/social/TBadgesPageBadgesModel.h"
#include "sessioninterface/IGameSession.h"

#include <utility>

namespace zarno::gamewindow {

TFriendsBadgesPageController::TFriendsBadgesPageController()
    : IDialogTabPage(nullptr)
    , m_pBadges(new TAccountBadgesSortProxyModel(this))
{
}

TFriendsBadgesPageController::~TFriendsBadgesPageController()
{
    // Done while the members still exist; the QObject base class would end the connections only
    // after they are destroyed.
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Only the pointer changes here. The storage connection is made anew by the next
    // showDialogTab.
    m_pGameSession = std::move(pGameSession);
}

TFriendsBadgesPageController::EBadgeFilter TFriendsBadgesPageController::badgeFilter() const
{
    // The proxy model holds the only copy of the filter, so this property and the visible rows
    // cannot disagree.
    return static_cast<EBadgeFilter>(m_pBadges->filter());
}

void TFriendsBadgesPageController::setBadgeFilter(EBadgeFilter Filter)
{
    if (Filter == badgeFilter()) {
        return;
    }
    m_pBadges->setFilter(Filter);
    // Makes the proxy test its rows again under the new filter.
    m_pBadges->invalidateFilter();
    Q_EMIT badgeFilterChanged();
}

void TFriendsBadgesPageController::showDialogTab()
{
    // Runs before the session check, so it happens without a session too. A page left on
    // ShowHidden (4) comes back on ShowAll (0).
    setBadgeFilter(ShowAll);
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsStorage() : nullptr;
    if (!pFriends) {
        return;
    }
    refreshBadges();
    // The dialog hides the page before it shows it again; this keeps one connection even when it did not.
    m_Connections.disconnectAll();
    m_Connections.add(connect(pFriends.get(), &zarno::friends::TFriendsStorage::accountBadgesChanged, this,
        &TFriendsBadgesPageController::refreshBadges));
    // Asked last, when the connection already stands, so the answer's change signal is not missed.
    m_pGameSession->getFriendsProtocolMessageHandler()->requestAccountBadges();
}

void TFriendsBadgesPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
}

void TFriendsBadgesPageController::updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
    if (pHandler) {
        pHandler->setBadgeVisibility(BadgeID, ShouldBeVisibleForOthers);
    }
}

void TFriendsBadgesPageController::refreshBadges()
{
    const auto pFriends = m_pGameSession ? m_pGameSession->getFriendsStorage() : nullptr;
    if (!pFriends) {
        return;
    }
    m_pBadges->badgesModel().setItems(pFriends->accountBadges());
    m_pBadges->invalidateFilter();
}

QObject* TFriendsBadgesPageController::badgesObject() const
{
    return m_pBadges;
}

} // namespace zarno::gamewindow
