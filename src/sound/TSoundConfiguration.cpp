#include "sound/TSoundConfiguration.h"

namespace zarno::sound {

namespace {

// Process-wide, read by the map's object-sound counting on the GUI thread.
qint32 SoundConfigurationFloorWeight = 1;

} // namespace

TSoundConfiguration::TSoundConfiguration(const zarno::config::TSoundConfigurationDefaults& Defaults,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Defaults(Defaults)
    , m_pClientOptions(std::move(pClientOptions))
{
    SoundConfigurationFloorWeight = qint32(m_Defaults.distanceModifierForZ);
}

qint32 TSoundConfiguration::floorWeight()
{
    return SoundConfigurationFloorWeight;
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

} // namespace zarno::sound
