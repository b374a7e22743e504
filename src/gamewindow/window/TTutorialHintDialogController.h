#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Hints of the tutorial placed beside the map window pane; closed by the client on disconnection.
class TTutorialHintDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TTutorialHintDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pMapWindowPane, QObject* pParent);
    ~TTutorialHintDialogController() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    QQuickItem* m_pMapWindowPane;
};

} // namespace zarno::gamewindow
