/*
 * Declares a dialog controller that shares ownership of the client options and the game session,
 * and exposes two enumerations to QML through the meta-object.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The prey dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    // The numbers are written out because QML and native code exchange these values as plain
    // integers; inserting an entry in the middle must not shift the others.
    enum EDialogTab {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    enum EHuntingTaskSlotState {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    TPreyDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TPreyDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Hands out a further owner, so a caller that keeps the result keeps the session alive even
    // after setGameSession has replaced it here.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
