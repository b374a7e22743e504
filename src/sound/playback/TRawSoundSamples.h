#pragma once

#include <QtGlobal>

#include <vector>

namespace zarno::sound {

// Decoded sound: signed 16-bit samples interleaved by channel.
struct TRawSoundSamples
{
    std::vector<qint16> samples;
    quint32 channelCount = 0;
    // Samples per second and channel.
    quint32 sampleRate = 0;
};

} // namespace zarno::sound
