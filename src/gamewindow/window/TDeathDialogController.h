#pragma once

#include "gamewindow/shell/TMessageDialogController.h"
#include "player/dialogs/TFairFightFactor.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The box after the character's death: re-enter the world, log out, or re-enter and then visit the store. The
// server's death message asks for it; the box opens a few frames later, which the client core counts down.
class TDeathDialogController : public TMessageDialogController
{
    Q_OBJECT

public:
    // How the death was counted, as the game protocol handler derives it from the server's death message.
    enum EDeathType : qint32 { REGULAR = 0, UNFAIR_FIGHT = 1, ADVENTURERS_BLESSING = 2, NO_PENALTY = 3 };

    TDeathDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TDeathDialogController() override;

    // Closes the box, drops a pending one and a pending store visit, and follows the new session's death messages
    // and world entries.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Before every frame: a pending box opens when its countdown runs out.
    void advanceFrameCountdown();

    int frameCountdown() const { return m_FrameCountdown; }
    bool isStoreRequested() const { return m_StoreRequested; }

    // Frames between the death message and the box.
    static constexpr int FramesBeforeShowing = 5;

public Q_SLOTS:
    void showDeadMessage(
        qint32 DeathType, zarno::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(
        qint32 DeathType, zarno::game::TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onWorldEntered();

private:
    void clearPendingDeath();

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    bool m_StoreRequested = false;
    int m_FrameCountdown = -1;
    qint32 m_PendingDeathType = REGULAR;
    zarno::game::TFairFightFactor m_PendingFairFightFactor = 0;
    bool m_PendingSubsequentBlessing = false;
};

} // namespace zarno::gamewindow
