#pragma once

#include "game/dialogs/TOutfitMemorialData.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The outfit memorial the server asks to open: the primary session's game message handler opens it.
class TOutfitMemorialDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TOutfitMemorialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TOutfitMemorialDialogController() override;

    // Closes the dialog, drops the old session's connection and listens to the new session, if any.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    const zarno::game::TOutfitMemorialData& outfitMemorialData() const { return m_OutfitMemorialData; }

public Q_SLOTS:
    // Keeps the server's figures and opens the dialog.
    void onRequestOpenOutfitMemorialDialog(zarno::game::TOutfitMemorialData OutfitMemorialData);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    zarno::game::TOutfitMemorialData m_OutfitMemorialData;
};

} // namespace zarno::gamewindow
