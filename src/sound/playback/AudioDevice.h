#pragma once

class QString;

namespace zarno::sound {

// Whether an OpenAL device could be opened at start; every sound user checks it. Set once by the client.
bool isAudioDeviceAvailable();
void setAudioDeviceAvailable(bool Available);

// Opens and closes the default OpenAL device, then decodes the embedded silent sound once, which loads the audio
// back-end before the first real sound. False only when no device opens.
bool probeAudioDevice(const QString& SilentSoundResource);

} // namespace zarno::sound
