#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::minimap {
class TMinimapMarkerStorage;
}

namespace zarno::gamewindow {

// Edits one marker of the minimap marker storage; closed by the client on disconnection.
class TEditMinimapMarkerDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TEditMinimapMarkerDialogController(std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TEditMinimapMarkerDialogController() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
};

} // namespace zarno::gamewindow
