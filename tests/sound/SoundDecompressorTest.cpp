/*
 * Checks how bytes, files and raw samples are turned into data to store or to play, and how an MP3
 * stream is recognised. A request that needs decoding or reading returns BeingPrepared and
 * delivers its result later in one signal that carries the id and the data, so the tests attach a
 * spy first and then wait. A request that needs no such work is answered by its return value
 * alone, without a signal. Input that cannot be decoded comes back unchanged, while a task that
 * throws ends in the state Unavailable.
 */
#include "sound/playback/TMp3SoundFileReader.h"
#include "sound/playback/TSoundDecompressorThreadpool.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/sound/TSoundFileGenerator.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using testsupport::TSoundFileGenerator;
using testsupport::TTone;
using zarno::sound::ESoundDataState;
using zarno::sound::TPlayableSoundData;
using zarno::sound::TRawSoundSamples;
using zarno::sound::TSoundData;
using zarno::sound::TSoundDecompressorThreadpool;

namespace {

// A decoding task that fails with an exception of its own.
class TThrowingDecompressor : public TSoundDecompressorThreadpool
{
public:
    // Replaces the conversion step itself, so the exception arises inside the task and not in the
    // caller of convertToPlayable().
    TWorkingSoundData convert(const TWorkingSoundData&, zarno::sound::ESoundDataType) const override
    {
        throw std::runtime_error("the decoder broke down");
    }
};

// Preprocesses the bytes to raw samples on the pool and waits for the one signal.
TSoundData decodedOnThePool(TSoundDecompressorThreadpool& Decompressor, const QByteArray& Bytes)
{
    // Attached before the request, since a quick task could finish before a later connection was
    // made.
    QSignalSpy Finished(&Decompressor, &TSoundDecompressorThreadpool::convertingSoundDataFinished);
    const TSoundData Now = Decompressor.preprocess(7, Bytes, zarno::sound::SOUND_DATA_RAW_SAMPLES);
    EXPECT_EQ(std::get<ESoundDataState>(Now), ESoundDataState::BeingPrepared);
    EXPECT_TRUE(Finished.wait(10000));
    EXPECT_EQ(Finished.count(), 1);
    // The first argument is the id given to preprocess(), by which a caller matches results to
    // requests; the second is the data.
    EXPECT_EQ(Finished.at(0).at(0).value<quint16>(), 7);
    return Finished.at(0).at(1).value<TSoundData>();
}

bool isState(const TPlayableSoundData& Data, ESoundDataState State)
{
    // The alternative is checked first because std::get throws when the variant holds anything
    // else.
    return std::holds_alternative<ESoundDataState>(Data) && std::get<ESoundDataState>(Data) == State;
}

} // namespace

TEST(SoundDecompressor, EveryFormatDecodesToItsRateChannelsAndSampleCount)
{
    struct TRow
    {
        const char* name;
        QByteArray (*make)(const TTone&);
        TTone tone;
    };
    const std::vector<TRow> Rows = {
        { "wav mono", &TSoundFileGenerator::wav, { 22050, 1, 2205 } },
        { "wav stereo", &TSoundFileGenerator::wav, { 44100, 2, 441 } },
        { "ogg stereo", &TSoundFileGenerator::ogg, { 44100, 2, 4410 } },
        { "flac mono", &TSoundFileGenerator::flac, { 16000, 1, 1600 } },
        { "mp3 mono", &TSoundFileGenerator::mp3, { 22050, 1, 2205 } },
        { "mp3 stereo", &TSoundFileGenerator::mp3, { 44100, 2, 4410 } },
    };
    TSoundDecompressorThreadpool Decompressor;
    for (const TRow& Row : Rows) {
        const TSoundData Result = decodedOnThePool(Decompressor, Row.make(Row.tone));
        ASSERT_TRUE(std::holds_alternative<TRawSoundSamples>(Result)) << Row.name;
        const auto& Samples = std::get<TRawSoundSamples>(Result);
        EXPECT_EQ(Samples.sampleRate, Row.tone.sampleRate) << Row.name;
        EXPECT_EQ(Samples.channelCount, Row.tone.channelCount) << Row.name;
        // MP3 codes whole frames, 1152 samples per channel at 44100 Hz, and 4410 is no multiple of
        // that. Equal counts therefore also show that the padding of the last frame is not passed
        // on.
        EXPECT_EQ(Samples.samples.size(), Row.tone.sampleCount()) << Row.name;
    }
}

TEST(SoundDecompressor, WhatCannotBeDecodedComesBackAsItWas)
{
    TSoundDecompressorThreadpool Decompressor;
    for (const QByteArray& Bytes : { TSoundFileGenerator::noSound(), TSoundFileGenerator::corruptWav() }) {
        // Such bytes still take the way through the pool and are announced by the signal; only the
        // kind of the result, bytes instead of samples, tells that decoding failed.
        const TSoundData Result = decodedOnThePool(Decompressor, Bytes);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(Result));
        EXPECT_EQ(std::get<QByteArray>(Result), Bytes);
    }
}

TEST(SoundDecompressor, StatesStartNothingAndDecodedSamplesBecomeABufferAtOnce)
{
    TSoundDecompressorThreadpool Decompressor;
    QSignalSpy Playable(&Decompressor, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
    QSignalSpy Processed(&Decompressor, &TSoundDecompressorThreadpool::convertingSoundDataFinished);
    // None of these states carries data to convert, so each is answered with Unavailable at once,
    // even BeingPrepared.
    for (const ESoundDataState State :
        { ESoundDataState::NotPrepared, ESoundDataState::BeingPrepared, ESoundDataState::Unavailable }) {
        EXPECT_TRUE(isState(Decompressor.convertToPlayable(1, State, zarno::sound::SOUND_DATA_PLAYABLE_BUFFER),
            ESoundDataState::Unavailable));
    }
    // The channel count comes before the sample rate here, whereas a tone names the rate first.
    TRawSoundSamples Samples { TSoundFileGenerator::samples({ 8000, 2, 800 }), 2, 8000 };
    const TPlayableSoundData Buffer
        = Decompressor.convertToPlayable(1, Samples, zarno::sound::SOUND_DATA_PLAYABLE_BUFFER);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const sf::SoundBuffer>>(Buffer));
    const auto& pBuffer = std::get<std::shared_ptr<const sf::SoundBuffer>>(Buffer);
    // sf::SoundBuffer counts the samples of all channels: 800 on each of 2 channels make 1600.
    EXPECT_EQ(pBuffer->getSampleCount(), 1600u);
    EXPECT_EQ(pBuffer->getChannelCount(), 2u);
    // Bytes asked for as bytes are a copy; raw samples can never be playable data.
    EXPECT_EQ(
        std::get<QByteArray>(Decompressor.convertToPlayable(1, QByteArray("abc"), zarno::sound::SOUND_DATA_BYTES)),
        QByteArray("abc"));
    EXPECT_TRUE(isState(Decompressor.convertToPlayable(1, Samples, zarno::sound::SOUND_DATA_RAW_SAMPLES),
        ESoundDataState::Unavailable));
    // Gives a signal that is still queued the chance to arrive before the spies are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Playable.count() + Processed.count(), 0);
}

TEST(SoundDecompressor, AnEmptyFileStaysTheFileAndAMissingOneToo)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("sounds/empty.wav", QByteArray());
    TSoundDecompressorThreadpool Decompressor;
    for (const QString& Name : { QStringLiteral("sounds/empty.wav"), QStringLiteral("sounds/missing.wav") }) {
        // A new spy for each file keeps at(0) on the result of this pass.
        QSignalSpy Finished(&Decompressor, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
        const QFileInfo File(Base.filePath(Name));
        EXPECT_TRUE(isState(Decompressor.convertToPlayable(3, File, zarno::sound::SOUND_DATA_PLAYABLE_BUFFER),
            ESoundDataState::BeingPrepared));
        ASSERT_TRUE(Finished.wait(10000));
        const auto Result = Finished.at(0).at(1).value<TPlayableSoundData>();
        // The result keeps the file itself and not a state, so the receiver still knows which file
        // it was.
        ASSERT_TRUE(std::holds_alternative<QFileInfo>(Result)) << Name.toStdString();
        EXPECT_EQ(std::get<QFileInfo>(Result), File);
    }
}

TEST(SoundDecompressor, AThrowingTaskStillGivesExactlyOneSignalWithStateUnavailable)
{
    TThrowingDecompressor Decompressor;
    QSignalSpy Finished(&Decompressor, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
    // The input is a generated WAV file, so the exception is the only reason for the failure.
    Decompressor.convertToPlayable(9, TSoundFileGenerator::wav({}), zarno::sound::SOUND_DATA_PLAYABLE_BUFFER);
    ASSERT_TRUE(Finished.wait(10000));
    // A second signal that is still queued would be delivered here and break the count of one.
    QCoreApplication::processEvents();
    ASSERT_EQ(Finished.count(), 1);
    EXPECT_TRUE(isState(Finished.at(0).at(1).value<TPlayableSoundData>(), ESoundDataState::Unavailable));
}

TEST(Mp3SoundFileReader, AcceptsOnlyAnId3TagOrTwoFrameHeadersInARow)
{
    const QByteArray Mp3 = TSoundFileGenerator::mp3({ 22050, 1, 2205 });
    const std::uint32_t Header = 0xFFFB9064U; // MPEG-1 layer III, 128 kbit/s, 44.1 kHz
    // The length is 144 * 128000 / 44100 = 417.96, cut down to 417 because the header's padding
    // bit is not set.
    EXPECT_EQ(zarno::sound::TMp3SoundFileReader::frameLength(Header), 417u);
    // 4 header bytes and 413 zeros make exactly 417, so whatever is appended starts where the next
    // header must be.
    const QByteArray OneFrame = QByteArray::fromHex("fffb9064") + QByteArray(413, '\0');
    // The tag rows pass a length of 10 because their literals contain zero bytes, at which a plain
    // string would end. In the accepted tag the last size byte says 10, which matches the 10 zeros
    // between the tag header and the MP3 data.
    const std::vector<std::pair<QByteArray, bool>> Rows = {
        { Mp3, true },
        { QByteArray("ID3\x04\x00\x00\x00\x00\x00\x0a", 10) + QByteArray(10, '\0') + Mp3, true },
        // A size byte with its top bit set is no ID3v2 tag.
        { QByteArray("ID3\x04\x00\x00\x80\x00\x00\x0a", 10), false },
        { OneFrame, false },
        { OneFrame + OneFrame, true },
        // A second header of another sample rate is no stream.
        { OneFrame + QByteArray::fromHex("fffb9464"), false },
        { TSoundFileGenerator::wav({}), false },
        { TSoundFileGenerator::noSound(), false },
        { QByteArray(), false },
    };
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        // The stream reads straight from the bytes in Rows without copying them, so Rows must
        // outlive it.
        sf::MemoryInputStream Stream;
        Stream.open(Rows[Row].first.constData(), std::size_t(Rows[Row].first.size()));
        EXPECT_EQ(zarno::sound::TMp3SoundFileReader::check(Stream), Rows[Row].second) << "row " << Row;
    }
}
