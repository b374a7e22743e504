#pragma once

#include "config/TZarnoConfig.h"

#include <QtGlobal>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}
namespace zarno::sound {

// The sound settings in force: the compiled defaults and the player's options. Exists with or without a device.
class TSoundConfiguration
{
public:
    TSoundConfiguration(const zarno::config::TSoundConfigurationDefaults& Defaults,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    virtual ~TSoundConfiguration();

    const zarno::config::TSoundConfigurationDefaults& defaults() const { return m_Defaults; }
    const std::shared_ptr<zarno::config::TClientOptions>& clientOptions() const { return m_pClientOptions; }

    // The primary session, or empty while there is none.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

    // How much one floor of difference counts in the distance of a sounding object on the map: the settings'
    // distanceModifierForZ of the configuration built last, 1 before any.
    static qint32 floorWeight();

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    zarno::config::TSoundConfigurationDefaults m_Defaults;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::sound
