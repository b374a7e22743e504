#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::config {

class TClientOptions;

// Swaps the user's options for the tutorial's fixed set and back when the tutorial asks for it (game action 206).
class TClientOptionsModeSwitcher : public QObject
{
    Q_OBJECT

public:
    explicit TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions);
    ~TClientOptionsModeSwitcher() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The primary session, whose character's sidebar shows or hides its control buttons with the mode.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

Q_SIGNALS:
    void configureSidebarFromClientOptions();

private:
    void enterTutorialOptions();
    void leaveTutorialOptions();
    void setSidebarControlButtonsVisible(bool Visible);

    std::shared_ptr<TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::config
