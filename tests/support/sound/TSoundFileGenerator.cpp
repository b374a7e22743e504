#include "support/sound/TSoundFileGenerator.h"

#include "assetgen/TWavFileWriter.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <lame/lame.h>

#include <cmath>
#include <stdexcept>

namespace testsupport {

namespace {

QByteArray soundGeneratorThroughSfml(const TTone& Tone, const QString& Extension)
{
    QTemporaryDir Directory;
    const QString Path = QDir(Directory.path()).filePath(QStringLiteral("tone.") + Extension);
    {
        sf::OutputSoundFile File;
        if (!File.openFromFile(Path.toStdString(), Tone.sampleRate, Tone.channelCount)) {
            throw std::runtime_error("SFML cannot write " + Extension.toStdString());
        }
        const std::vector<qint16> Samples = TSoundFileGenerator::samples(Tone);
        File.write(Samples.data(), Samples.size());
    }
    QFile Written(Path);
    if (!Written.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the written sound file is missing");
    }
    return Written.readAll();
}

} // namespace

std::vector<qint16> TSoundFileGenerator::samples(const TTone& Tone)
{
    std::vector<qint16> Samples;
    Samples.reserve(Tone.sampleCount());
    for (quint32 Frame = 0; Frame < Tone.frameCount; ++Frame) {
        const double Value = std::sin(2.0 * M_PI * Tone.frequency * Frame / Tone.sampleRate);
        for (quint32 Channel = 0; Channel < Tone.channelCount; ++Channel) {
            Samples.push_back(qint16(Value * 16000.0));
        }
    }
    return Samples;
}

QByteArray TSoundFileGenerator::wav(const TTone& Tone)
{
    return assetgen::TWavFileWriter::write(Tone.sampleRate, quint16(Tone.channelCount), samples(Tone));
}

QByteArray TSoundFileGenerator::ogg(const TTone& Tone)
{
    return soundGeneratorThroughSfml(Tone, QStringLiteral("ogg"));
}

QByteArray TSoundFileGenerator::flac(const TTone& Tone)
{
    return soundGeneratorThroughSfml(Tone, QStringLiteral("flac"));
}

QByteArray TSoundFileGenerator::mp3(const TTone& Tone)
{
    lame_global_flags* pLame = lame_init();
    lame_set_in_samplerate(pLame, int(Tone.sampleRate));
    lame_set_out_samplerate(pLame, int(Tone.sampleRate));
    lame_set_num_channels(pLame, int(Tone.channelCount));
    lame_set_mode(pLame, Tone.channelCount == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(pLame, 128);
    lame_set_bWriteVbrTag(pLame, 1);
    if (lame_init_params(pLame) < 0) {
        lame_close(pLame);
        throw std::runtime_error("LAME refused the tone's format");
    }
    std::vector<qint16> Samples = samples(Tone);
    std::vector<unsigned char> Buffer(Samples.size() * 2 + 7200 + 8192);
    int Written = 0;
    if (Tone.channelCount == 1) {
        Written = lame_encode_buffer(
            pLame, Samples.data(), Samples.data(), int(Tone.frameCount), Buffer.data(), int(Buffer.size()));
    } else {
        Written = lame_encode_buffer_interleaved(
            pLame, Samples.data(), int(Tone.frameCount), Buffer.data(), int(Buffer.size()));
    }
    const int Flushed
        = Written < 0 ? -1 : lame_encode_flush(pLame, Buffer.data() + Written, int(Buffer.size()) - Written);
    if (Written < 0 || Flushed < 0) {
        lame_close(pLame);
        throw std::runtime_error("LAME could not encode the tone");
    }
    QByteArray Data(reinterpret_cast<const char*>(Buffer.data()), Written + Flushed);
    // The first frame was a placeholder for the information frame that tells the encoder delay and padding.
    std::vector<unsigned char> Tag(Buffer.size());
    const size_t TagLength = lame_get_lametag_frame(pLame, Tag.data(), Tag.size());
    if (TagLength > 0 && int(TagLength) <= Data.size()) {
        Data.replace(0, int(TagLength), QByteArray(reinterpret_cast<const char*>(Tag.data()), int(TagLength)));
    }
    lame_close(pLame);
    return Data;
}

QByteArray TSoundFileGenerator::corruptWav()
{
    TTone Tone;
    Tone.frameCount = 100;
    // Format 0x1234 is no encoding any reader knows.
    return assetgen::TWavFileWriter::write(Tone.sampleRate, quint16(Tone.channelCount), samples(Tone), 0x1234);
}

QByteArray TSoundFileGenerator::noSound()
{
    return QByteArrayLiteral("This is a text, not a sound of any kind.");
}

} // namespace testsupport
