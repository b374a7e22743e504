#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/outfits/TInspectObjectData.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <vector>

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

// Equipment and details of an inspected player, opened by the session's inspection reply.
class TInspectPlayerDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TInspectPlayerDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TInspectPlayerDialogController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    quint32 inspectedPlayerId() const { return m_InspectedPlayerId; }
    const std::vector<TInspectObjectData>& inspectObjectList() const { return m_InspectObjectList; }

public Q_SLOTS:
    // The server's inspection reply: keeps it and opens the dialog.
    void onRequestOpenInspectPlayerDialog(
        std::vector<zarno::gamewindow::TInspectObjectData> InspectObjectList, quint32 InspectedPlayerID);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::vector<TInspectObjectData> m_InspectObjectList;
    quint32 m_InspectedPlayerId = 0;
};

} // namespace zarno::gamewindow
