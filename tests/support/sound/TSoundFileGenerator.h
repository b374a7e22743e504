#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace testsupport {

// A sine tone of known rate, channel count and length.
struct TTone
{
    quint32 sampleRate = 22050;
    quint32 channelCount = 1;
    // Samples per channel.
    quint32 frameCount = 2205;
    double frequency = 440.0;

    quint64 sampleCount() const { return quint64(frameCount) * channelCount; }
};

// Sound files of our own in every format the client reads, plus broken ones.
class TSoundFileGenerator
{
public:
    // Interleaved signed 16-bit samples at half scale.
    static std::vector<qint16> samples(const TTone& Tone);
    // 16-bit PCM WAV, written by our own writer.
    static QByteArray wav(const TTone& Tone);
    // Through SFML's writers.
    static QByteArray ogg(const TTone& Tone);
    static QByteArray flac(const TTone& Tone);
    // Through LAME at 128 kbit/s, with its information frame so that decoders can cut the padding.
    static QByteArray mp3(const TTone& Tone);
    // A WAV header that promises a format no reader knows, and text that is no sound at all.
    static QByteArray corruptWav();
    static QByteArray noSound();
};

} // namespace testsupport
