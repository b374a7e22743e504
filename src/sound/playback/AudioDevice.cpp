/*
 * Finds out whether a sound device opens, makes MP3 data decodable for SFML and keeps one decoded
 * silent buffer alive until it is released. The probe returns its answer without storing it; the
 * flag that the sound users read changes through its setter.
 */
#include "sound/playback/AudioDevice.h"

#include "sound/SoundLogging.h"
#include "sound/playback/TMp3SoundFileReader.h"

#include <AL/alc.h>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <QFile>
#include <QString>

#include <atomic>
#include <memory>

namespace zarno::sound {

namespace {
std::atomic_bool audioDeviceAvailable { false };
// Start-up runs on the GUI thread only.
std::unique_ptr<sf::SoundBuffer> audioDeviceWarmUp;
} // namespace

bool isAudioDeviceAvailable()
{
    return audioDeviceAvailable.load();
}

void setAudioDeviceAvailable(bool Available)
{
    audioDeviceAvailable.store(Available);
}

bool probeAudioDevice(const QString& SilentSoundResource)
{
    ALCdevice* pDevice = alcOpenDevice(nullptr);
    if (pDevice == nullptr) {
        return false;
    }
    alcCloseDevice(pDevice);
    // Must come before the decoding below, so that SFML can pick this reader for the silent sound.
    TMp3SoundFileReader::registerReader();

    // The device decides; a failed warm-up only costs the delay at the first real sound.
    QFile Resource(SilentSoundResource);
    if (!Resource.open(QIODevice::ReadOnly)) {
        qCWarning(lcSound) << "The silent sound" << SilentSoundResource << "could not be read";
        return true;
    }
    const QByteArray Data = Resource.readAll();
    // The memory stream reads from Data without copying it, so Data has to outlive the decoding.
    sf::MemoryInputStream Stream;
    Stream.open(Data.constData(), static_cast<std::size_t>(Data.size()));
    auto pBuffer = std::make_unique<sf::SoundBuffer>();
    if (!pBuffer->loadFromStream(Stream)) {
        qCWarning(lcSound) << "The silent sound could not be decoded";
    }
    // Kept even after a failed decode, because an SFML buffer holds the device open by merely
    // existing.
    audioDeviceWarmUp = std::move(pBuffer);
    return true;
}

void releaseAudioDeviceWarmUp()
{
    audioDeviceWarmUp.reset();
}

} // namespace zarno::sound
