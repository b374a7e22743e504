#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class IDialogTabPage;
class TFriendsAccountSearchPageController;
class TFriendsBadgesPageController;
class TFriendsConfigurationPageController;
class TFriendsFriendListPageController;
class TFriendsInvitesPageController;
class TMessageDialogController;
class TTeamAssemblePageController;
class TTeamJoinPageController;

// The social dialog: five friends pages and the two team-finder pages as tabs. It owns the pages, shows one at a
// time, relays their game actions and shows the friend system's errors in a message dialog of its own. Every
// opening rebuilds the view, so a page always shows fresh through its showDialogTab. QML reads its enumerations.
class TSocialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* friendListController READ friendListControllerObject CONSTANT)
    Q_PROPERTY(QObject* invitesController READ invitesControllerObject CONSTANT)
    Q_PROPERTY(QObject* accountSearchController READ accountSearchControllerObject CONSTANT)
    Q_PROPERTY(QObject* badgesController READ badgesControllerObject CONSTANT)
    Q_PROPERTY(QObject* configurationController READ configurationControllerObject CONSTANT)
    Q_PROPERTY(QObject* joinTeamController READ joinTeamControllerObject CONSTANT)
    Q_PROPERTY(QObject* assembleTeamController READ assembleTeamControllerObject CONSTANT)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ refreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)

    enum EFriendGroup {
        NoFriend = 0,
        Contact = 1,
        Friend = 2,
        CloseFriend = 3,
    };
    Q_ENUM(EFriendGroup)

    // The client options go unchanged to the account search page's character information view.
    TSocialDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TSocialDialogController() override;

    // The stack's own opening, besides the one at a tab below.
    using TDialogControllerBase::showDialog;

    // Closes the dialog, hands the session (or null) to every page and follows its friend-system errors.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's, and so do the team pages.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    EDialogTab dialogTab() const { return m_DialogTab; }
    bool backButtonVisible() const { return m_BackButtonVisible; }
    bool refreshButtonVisible() const { return m_DialogTab == JoinTeam; }
    bool hasPremium() const;

    TFriendsFriendListPageController& friendListPage() { return *m_pFriendListPage; }
    TFriendsInvitesPageController& invitesPage() { return *m_pInvitesPage; }
    TFriendsAccountSearchPageController& accountSearchPage() { return *m_pAccountSearchPage; }
    TFriendsBadgesPageController& badgesPage() { return *m_pBadgesPage; }
    TFriendsConfigurationPageController& configurationPage() { return *m_pConfigurationPage; }
    TTeamJoinPageController& teamJoinPage() { return *m_pTeamJoinPage; }
    TTeamAssemblePageController& teamAssemblePage() { return *m_pTeamAssemblePage; }
    TMessageDialogController& messageDialog() { return *m_pMessageDialog; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestTabSwitch(zarno::gamewindow::TSocialDialogController::EDialogTab NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    Q_INVOKABLE void onRefreshButtonClicked();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    void backButtonClicked();

public Q_SLOTS:
    // Opens the dialog anew at the tab.
    void showDialog(zarno::gamewindow::TSocialDialogController::EDialogTab Tab);
    void closeDialog() override;
    // 278 opens the dialog at its tab, 279 turns to the account search; the account search page sees every action.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onPremiumStatusChanged();

private Q_SLOTS:
    void onShowBackButton(bool Value);

protected:
    void createDialogItem() override;
    void aboutToShowDialog() override;

private:
    QObject* friendListControllerObject() const;
    QObject* invitesControllerObject() const;
    QObject* accountSearchControllerObject() const;
    QObject* badgesControllerObject() const;
    QObject* configurationControllerObject() const;
    QObject* joinTeamControllerObject() const;
    QObject* assembleTeamControllerObject() const;
    IDialogTabPage* pageOf(EDialogTab Tab) const;
    void switchToTab(EDialogTab Tab);
    void openAt(EDialogTab Tab);
    void showNotAvailableError();
    void showServerError(const QString& ErrorMessage);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    ::shared::TQtConnectionManager m_Connections;
    TFriendsFriendListPageController* m_pFriendListPage = nullptr;
    TFriendsInvitesPageController* m_pInvitesPage = nullptr;
    TFriendsAccountSearchPageController* m_pAccountSearchPage = nullptr;
    TFriendsBadgesPageController* m_pBadgesPage = nullptr;
    TFriendsConfigurationPageController* m_pConfigurationPage = nullptr;
    TTeamJoinPageController* m_pTeamJoinPage = nullptr;
    TTeamAssemblePageController* m_pTeamAssemblePage = nullptr;
    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    EDialogTab m_DialogTab = NoTabInitialState;
    bool m_BackButtonVisible = false;
};

} // namespace zarno::gamewindow
