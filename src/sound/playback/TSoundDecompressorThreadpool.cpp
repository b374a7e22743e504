/*
 * Converts sound data along the chain of file, bytes, samples and buffer, and decides which
 * conversions run at once and which go to the pool. convertToPlayable() and preprocess() answer
 * directly when the data is at the target stage already or only a buffer has to be built.
 * Otherwise they start a task, and its watcher emits the result from this object's thread. Both
 * ways use convert(), which works on copies and touches no member. The watchers are children of
 * this object, which is how the destructor finds the tasks to wait for.
 */
#include "sound/playback/TSoundDecompressorThreadpool.h"

#include "sound/SoundLogging.h"
#include "sound/playback/TMp3SoundFileReader.h"
#include "sound/playback/TSoundConcurrentException.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <QFile>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace zarno::sound {

namespace {

using TWorking = TSoundDecompressorThreadpool::TWorkingSoundData;

ESoundDataType decompressorStage(const TWorking& Data)
{
    // Relies on ESoundDataType numbering its values in the order of the variant's alternatives, so
    // that bytes, index 1, compare as earlier than samples, index 2.
    return ESoundDataType(Data.index());
}

std::optional<TWorking> decompressorWorkingValue(const TSoundData& Data)
{
    if (const auto* pFile = std::get_if<QFileInfo>(&Data)) {
        return TWorking(*pFile);
    }
    if (const auto* pBytes = std::get_if<QByteArray>(&Data)) {
        return TWorking(*pBytes);
    }
    if (const auto* pSamples = std::get_if<TRawSoundSamples>(&Data)) {
        return TWorking(*pSamples);
    }
    // A state is no stage of the chain, so there is nothing to convert.
    return std::nullopt;
}

std::optional<TWorking> decompressorReadFile(const QFileInfo& File)
{
    QFile Input(File.absoluteFilePath());
    if (!Input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray Bytes = Input.readAll();
    // An empty file counts as a failed step, like one that can't be opened.
    if (Bytes.isEmpty()) {
        return std::nullopt;
    }
    return TWorking(std::move(Bytes));
}

std::optional<TWorking> decompressorDecode(const QByteArray& Bytes)
{
    sf::MemoryInputStream Stream;
    // The stream only points at Bytes, so the array has to stay unchanged until the read below is
    // done.
    Stream.open(Bytes.constData(), std::size_t(Bytes.size()));
    sf::InputSoundFile File;
    if (!File.openFromStream(Stream)) {
        return std::nullopt;
    }
    TRawSoundSamples Samples;
    Samples.channelCount = File.getChannelCount();
    Samples.sampleRate = File.getSampleRate();
    // The count covers all channels together: one second of stereo at 44100 Hz makes room for
    // 88200 values. The second resize cuts the vector to what read() really delivered.
    Samples.samples.resize(std::size_t(File.getSampleCount()));
    Samples.samples.resize(std::size_t(File.read(Samples.samples.data(), Samples.samples.size())));
    return TWorking(std::move(Samples));
}

std::optional<TWorking> decompressorBuildBuffer(const TRawSoundSamples& Samples)
{
    auto pBuffer = std::make_shared<sf::SoundBuffer>();
    if (!pBuffer->loadFromSamples(
            Samples.samples.data(), Samples.samples.size(), Samples.channelCount, Samples.sampleRate)) {
        return std::nullopt;
    }
    return TWorking(std::shared_ptr<const sf::SoundBuffer>(std::move(pBuffer)));
}

} // namespace

TSoundDecompressorThreadpool::TSoundDecompressorThreadpool(QObject* pParent)
    : QObject(pParent)
{
    TMp3SoundFileReader::registerReader();
    // Queued connections look argument types up by name, so each name is spelled as in the signal
    // declarations: the id with its namespaces, the two data types without.
    qRegisterMetaType<zarno::sound::TSoundEffectID>("zarno::sound::TSoundEffectID");
    qRegisterMetaType<TSoundData>("TSoundData");
    qRegisterMetaType<TPlayableSoundData>("TPlayableSoundData");
}

TSoundDecompressorThreadpool::~TSoundDecompressorThreadpool()
{
    // A running task uses this object's conversion: let it end before the object goes.
    for (QFutureWatcherBase* pWatcher : findChildren<QFutureWatcherBase*>()) {
        pWatcher->waitForFinished();
    }
}

TWorking TSoundDecompressorThreadpool::convert(const TWorking& Data, ESoundDataType Target) const
{
    TWorking Current = Data;
    // A file (0) with the target samples (2) is read, then decoded, and the loop ends at 2. Data
    // at or past the target comes back unchanged; nothing is converted backwards.
    while (decompressorStage(Current) < Target && decompressorStage(Current) != SOUND_DATA_PLAYABLE_BUFFER) {
        std::optional<TWorking> Next;
        if (const auto* pFile = std::get_if<QFileInfo>(&Current)) {
            Next = decompressorReadFile(*pFile);
        } else if (const auto* pBytes = std::get_if<QByteArray>(&Current)) {
            Next = decompressorDecode(*pBytes);
        } else if (const auto* pSamples = std::get_if<TRawSoundSamples>(&Current)) {
            Next = decompressorBuildBuffer(*pSamples);
        }
        if (!Next) {
            // Returns the input, not the last stage reached: if decoding fails after the file was
            // read, the caller gets the file again and not its bytes.
            return Data;
        }
        Current = std::move(*Next);
    }
    return Current;
}

TPlayableSoundData TSoundDecompressorThreadpool::toPlayableSoundData(const TWorking& Data)
{
    if (const auto* pFile = std::get_if<QFileInfo>(&Data)) {
        return *pFile;
    }
    if (const auto* pBytes = std::get_if<QByteArray>(&Data)) {
        return *pBytes;
    }
    if (const auto* pBuffer = std::get_if<std::shared_ptr<const sf::SoundBuffer>>(&Data)) {
        return *pBuffer;
    }
    // Raw samples have no playable form; they must become a buffer first.
    return ESoundDataState::Unavailable;
}

TSoundData TSoundDecompressorThreadpool::toSoundData(const TWorking& Data)
{
    if (const auto* pFile = std::get_if<QFileInfo>(&Data)) {
        return *pFile;
    }
    if (const auto* pBytes = std::get_if<QByteArray>(&Data)) {
        return *pBytes;
    }
    if (const auto* pSamples = std::get_if<TRawSoundSamples>(&Data)) {
        return *pSamples;
    }
    // The mirror case: TSoundData has no alternative for a finished buffer.
    return ESoundDataState::Unavailable;
}

TPlayableSoundData TSoundDecompressorThreadpool::convertToPlayable(
    TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target)
{
    const std::optional<TWorking> Value = decompressorWorkingValue(Data);
    if (!Value) {
        return ESoundDataState::Unavailable;
    }
    if (decompressorStage(*Value) == Target) {
        return toPlayableSoundData(*Value);
    }
    if (decompressorStage(*Value) == SOUND_DATA_RAW_SAMPLES && Target == SOUND_DATA_PLAYABLE_BUFFER) {
        return toPlayableSoundData(convert(*Value, Target));
    }
    // Any other pair becomes a task, even with a target before the data's stage; convert() then
    // returns the data as it is, and the answer still comes by signal.
    startConvertingToPlayable(SoundId, Data, Target);
    return ESoundDataState::BeingPrepared;
}

// Decides like convertToPlayable(), but for the cache's stored data: results pass through
// toSoundData(), and a task reports with convertingSoundDataFinished().
TSoundData TSoundDecompressorThreadpool::preprocess(
    TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target)
{
    const std::optional<TWorking> Value = decompressorWorkingValue(Data);
    if (!Value) {
        return ESoundDataState::Unavailable;
    }
    if (decompressorStage(*Value) == Target) {
        return toSoundData(*Value);
    }
    if (decompressorStage(*Value) == SOUND_DATA_RAW_SAMPLES && Target == SOUND_DATA_PLAYABLE_BUFFER) {
        return toSoundData(convert(*Value, Target));
    }
    startPreprocessing(SoundId, Data, Target);
    return ESoundDataState::BeingPrepared;
}

namespace {

// Runs the conversion on the global pool; any exception reaches the future as a TSoundConcurrentException.
template <typename TResult, typename TMapping>
QFuture<TResult> decompressorRun(
    const TSoundDecompressorThreadpool* pSelf, const TSoundData& Data, ESoundDataType Target, TMapping Mapping)
{
    // Data and Target are captured by value, because the caller's references may be gone when the
    // task runs. pSelf is a bare pointer that the destructor's wait keeps valid.
    return QtConcurrent::run(QThreadPool::globalInstance(), [pSelf, Data, Target, Mapping]() -> TResult {
        try {
            const std::optional<TWorking> Value = decompressorWorkingValue(Data);
            if (!Value) {
                return TResult(ESoundDataState::Unavailable);
            }
            return Mapping(pSelf->convert(*Value, Target));
        } catch (const std::exception& Exception) {
            // Qt carries only exceptions derived from QException across threads; another type
            // would arrive as a QUnhandledException without its message.
            throw TSoundConcurrentException(Exception);
        } catch (...) {
            throw TSoundConcurrentException(std::string("unknown exception"));
        }
    });
}

// Reads a finished task's result; the exception it stored makes the result "unavailable".
template <typename TResult> TResult decompressorResult(QFutureWatcher<TResult>* pWatcher)
{
    try {
        return pWatcher->result();
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "A sound conversion failed:" << Exception.what();
        return TResult(ESoundDataState::Unavailable);
    }
}

} // namespace

void TSoundDecompressorThreadpool::startConvertingToPlayable(
    TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target)
{
    auto* pWatcher = new QFutureWatcher<TPlayableSoundData>(this);
    // Connected before setFuture(), so that a task that ends quickly can't finish unnoticed.
    connect(pWatcher, &QFutureWatcher<TPlayableSoundData>::finished, this, [this, pWatcher, SoundId] {
        const TPlayableSoundData Result = decompressorResult(pWatcher);
        // Deleted later, because this handler runs inside a signal of the watcher itself.
        pWatcher->deleteLater();
        Q_EMIT convertingToPlayableSoundDataFinished(SoundId, Result);
    });
    pWatcher->setFuture(decompressorRun<TPlayableSoundData>(this, Data, Target, &toPlayableSoundData));
}

void TSoundDecompressorThreadpool::startPreprocessing(
    TSoundEffectID SoundId, const TSoundData& Data, ESoundDataType Target)
{
    auto* pWatcher = new QFutureWatcher<TSoundData>(this);
    connect(pWatcher, &QFutureWatcher<TSoundData>::finished, this, [this, pWatcher, SoundId] {
        const TSoundData Result = decompressorResult(pWatcher);
        pWatcher->deleteLater();
        Q_EMIT convertingSoundDataFinished(SoundId, Result);
    });
    pWatcher->setFuture(decompressorRun<TSoundData>(this, Data, Target, &toSoundData));
}

} // namespace zarno::sound
