#pragma once

class QString;

namespace zarno::sound {

// Whether an OpenAL device could be opened at start; every sound user checks it. Set once by the client.
bool isAudioDeviceAvailable();
void setAudioDeviceAvailable(bool Available);

// Opens and closes the default OpenAL device, then decodes the embedded silent sound once, which loads the audio
// back-end before the first real sound. False only when no device opens.
bool probeAudioDevice(const QString& SilentSoundResource);
// The decoded silent sound holds the audio back-end's device and context open until this is called: the sound
// players made after the probe find them open instead of creating them a second time. Called once they exist.
void releaseAudioDeviceWarmUp();

} // namespace zarno::sound
