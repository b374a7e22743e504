#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace shared {
class IClockService;
}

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

// The highscores dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class THighscoresDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EValueType {
        Skill = 0,
        Points = 1,
        Score = 2,
    };
    Q_ENUM(EValueType)

    THighscoresDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THighscoresDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
