#pragma once

#include "shared/TMilliseconds.h"

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::game {
class IGameSession;
}
namespace zarno::sound {

class TSoundConfiguration;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;

// Decides what plays: reacts to the game actions that trigger sounds and advances the music and ambience with time.
// Exists only when an audio device was found at start.
class TSoundController : public QObject
{
    Q_OBJECT

public:
    TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::shared_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundController() override;

    virtual void update(const ::shared::TMilliseconds& Timestamp);
    ::shared::TMilliseconds lastUpdate() const { return m_LastUpdate; }

    // The primary session, or empty while there is none.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<TSoundManager> m_pSoundManager;
    std::shared_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::shared_ptr<TSoundConfiguration> m_pConfiguration;
    ::shared::TMilliseconds m_LastUpdate = 0;
};

} // namespace zarno::sound
