#include "sound/TSoundConfiguration.h"

namespace zarno::sound {

TSoundConfiguration::TSoundConfiguration(const zarno::config::TSoundConfigurationDefaults& Defaults,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Defaults(Defaults)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSoundConfiguration::~TSoundConfiguration() = default;

} // namespace zarno::sound
