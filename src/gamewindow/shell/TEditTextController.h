#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Reads and writes the text of a book, letter or sign.
class TEditTextController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TEditTextController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TEditTextController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
