#include "sound/TSoundConfiguration.h"

namespace zarno::sound {

TSoundConfiguration::TSoundConfiguration(const zarno::config::TSoundConfigurationDefaults& Defaults,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Defaults(Defaults)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

} // namespace zarno::sound
