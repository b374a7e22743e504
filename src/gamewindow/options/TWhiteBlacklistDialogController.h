#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::chat {
class TWhiteBlacklist;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Edits the white and black list of chat senders; closed by the client on disconnection.
class TWhiteBlacklistDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TWhiteBlacklistDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist, QObject* pParent);
    ~TWhiteBlacklistDialogController() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace zarno::gamewindow
