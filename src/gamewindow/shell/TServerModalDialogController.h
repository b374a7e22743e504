#pragma once

#include "game/dialogs/TServerModalDialogData.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// A question of the server with its buttons and choices, opened by the session's server modal dialog handler.
class TServerModalDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TServerModalDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TServerModalDialogController() override;

    // Drops the old session's connection and listens to the new session, if any. The shown question goes with a
    // new session; without one it stays only when the server flagged it (the last flag of its data).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    const zarno::game::TServerModalDialogData& dialogData() const { return m_DialogData; }

public Q_SLOTS:
    // Keeps the question and opens the dialog.
    void onOpenModalDialog(zarno::game::TServerModalDialogData Data);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    zarno::game::TServerModalDialogData m_DialogData;
};

} // namespace zarno::gamewindow
