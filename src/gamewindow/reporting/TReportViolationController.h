#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Reports a rule violation of another player.
class TReportViolationController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TReportViolationController(
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TReportViolationController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace zarno::gamewindow
