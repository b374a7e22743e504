#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TSocialDialogController;

// The button bar's social button. Friend invites, new friendships and team updates make it glow until the social
// dialog is opened at the page that shows them; nothing glows while that dialog is open anyway.
class TSocialButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    enum EHighlightReason { None = 0, FriendInvite = 1, Friendship = 2, OwnTeamUpdate = 3, TeamListUpdate = 4 };

    // Social dialog pages as the open action numbers them.
    static constexpr int FriendListPage = 0;
    static constexpr int InvitesPage = 1;
    static constexpr int JoinTeamPage = 5;
    static constexpr int AssembleTeamPage = 6;

    explicit TSocialButtonController(std::shared_ptr<TSocialDialogController> pSocialDialog);
    ~TSocialButtonController() override;

    bool isHighlighted() const { return m_HighlightReason != None; }
    EHighlightReason highlightReason() const { return m_HighlightReason; }

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    void onSocialButtonClicked();
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    bool isDialogOpen() const;
    void highlightFor(EHighlightReason Reason);

    std::shared_ptr<TSocialDialogController> m_pSocialDialog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    EHighlightReason m_HighlightReason = None;
};

} // namespace zarno::gamewindow
