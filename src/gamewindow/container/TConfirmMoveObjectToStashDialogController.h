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

// Asks before objects go into the supply stash: a container dropped on the stash or a container's content stowed.
// The container handler publishes the request (action 40) with the prepared action; Yes publishes that action
// again, marked as confirmed, and may switch the question off; No drops it.
class TConfirmMoveObjectToStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT)

public:
    TConfirmMoveObjectToStashDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TConfirmMoveObjectToStashDialogController() override;

    // The option "stashAskBeforeStowContainerContent"; false without options.
    bool showThisDialogAgain() const;
    const std::shared_ptr<zarno::input::IGameAction>& pendingAction() const { return m_pPendingAction; }

public Q_SLOTS:
    // Only the confirmation request opens the dialog; a second one replaces the waiting action.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Builds the view and shows it, whether an action waits or not.
    void showDialog() override;
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked();
    // Drops the waiting action unpublished.
    void closeDialog() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::IGameAction> m_pPendingAction;
};

} // namespace zarno::gamewindow
