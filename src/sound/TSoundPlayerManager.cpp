#include "sound/TSoundPlayerManager.h"

namespace zarno::sound {

TSoundPlayerManager::TSoundPlayerManager(uint32_t NumberOfSoundStreams)
    : m_NumberOfSoundStreams(NumberOfSoundStreams)
{
}

TSoundPlayerManager::~TSoundPlayerManager() = default;

void TSoundPlayerManager::onSoundManagerPlayableSoundsChanged()
{
    // No stream plays yet, so none has to let go of a sound that went away.
}

} // namespace zarno::sound
