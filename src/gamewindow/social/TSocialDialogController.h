#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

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

class TTeamAssemblePageController;
class TTeamJoinPageController;

// The friends and teams dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class TSocialDialogController : public TDialogControllerBase
{
    Q_OBJECT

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

    TSocialDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TSocialDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // The team-finder tabs; they live as long as the dialog.
    TTeamJoinPageController& teamJoinPage() { return *m_pTeamJoinPage; }
    TTeamAssemblePageController& teamAssemblePage() { return *m_pTeamAssemblePage; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onPremiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    TTeamJoinPageController* m_pTeamJoinPage = nullptr;
    TTeamAssemblePageController* m_pTeamAssemblePage = nullptr;
};

} // namespace zarno::gamewindow
