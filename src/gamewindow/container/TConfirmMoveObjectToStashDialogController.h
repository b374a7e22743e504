#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Confirms moving objects into the supply stash; closed by the client on disconnection.
class TConfirmMoveObjectToStashDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TConfirmMoveObjectToStashDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TConfirmMoveObjectToStashDialogController() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::gamewindow
