#pragma once

#include "shared/TRandomNumberGenerator.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sound/playback/TPlayableSound.h"
#include "sound/playback/TSoundManager.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundPlayer.h"
#include "support/TTemporaryBaseDirectory.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <deque>
#include <memory>

namespace soundtest {

// A player that counts its calls into SFML's volume, pitch and loop setters.
class TCountingSoundPlayer : public zarno::sound::TSoundPlayer
{
public:
    // The counts start at construction and are never reset here, so they are totals over the
    // player's life.
    int volumeCalls = 0;
    int pitchCalls = 0;
    int loopCalls = 0;

protected:
    void setSourceVolume(float Volume) override
    {
        // Counts first, then forwards, so the SFML source really takes the value and a test can
        // read it back.
        ++volumeCalls;
        TSoundPlayer::setSourceVolume(Volume);
    }
    void setSourcePitch(float Pitch) override
    {
        ++pitchCalls;
        TSoundPlayer::setSourcePitch(Pitch);
    }
    void setSourceLoop(bool Looping) override
    {
        ++loopCalls;
        TSoundPlayer::setSourceLoop(Looping);
    }
};

// A handle on a decoded buffer of its own, outside any cache.
inline zarno::sound::TPlayableSound bufferedSound(zarno::sound::TSoundEffectID Id, const std::vector<qint16>& Samples,
    unsigned SampleRate = 22050, unsigned Channels = 1)
{
    auto pBuffer = std::make_shared<sf::SoundBuffer>();
    // SFML takes the channel count before the sample rate, the reverse of this function's own
    // parameters. The size counts samples over all channels: 2205 at 22050 Hz last 100 ms in mono,
    // 50 ms in stereo.
    pBuffer->loadFromSamples(Samples.data(), Samples.size(), Channels, SampleRate);
    auto pEntry = std::make_shared<zarno::sound::TSoundCacheEntry>();
    pEntry->soundId = Id;
    pEntry->playableData = std::shared_ptr<const sf::SoundBuffer>(std::move(pBuffer));
    zarno::sound::TSoundRecord Record;
    Record.id = Id;
    Record.filename = QStringLiteral("sound-%1.wav").arg(Id);
    return zarno::sound::TPlayableSound(zarno::sound::TPlayableSound::nextToken(), pEntry, Record);
}

// A cache over a catalogue, with the sounds folder of a temporary installation.
struct TSoundCacheFixture
{
    // The body runs after all member initialisers, so the cache is already connected when loading
    // the catalogue changes the metadata.
    explicit TSoundCacheFixture(const QByteArray& Catalogue) { pMetadata->load(Catalogue, {}); }

    void arrive(const QString& FileName, const QByteArray& Bytes)
    {
        pCache->soundFileArrived(FileName, std::make_shared<::shared::TReadOnlyMemoryBlob>(Bytes));
    }

    // The order of these members matters: the file system helper needs the directory, and the
    // cache needs both the helper and the metadata. Destruction runs backwards, so the directory
    // goes last.
    testsupport::TTemporaryBaseDirectory installation;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystem
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::sound::TSoundMetadataManager> pMetadata
        = std::make_shared<zarno::sound::TSoundMetadataManager>(2.0F);
    std::shared_ptr<zarno::sound::TSoundManager> pCache = [this] {
        auto pManager = std::make_shared<zarno::sound::TSoundManager>(pMetadata, pFileSystem, 60);
        QObject::connect(pMetadata.get(), &zarno::sound::TSoundMetadataManager::metadataChanged, pManager.get(),
            &zarno::sound::TSoundManager::onSoundMetadataChanged);
        return pManager;
    }();
};

// Draws the whole numbers a test queued, in order, and the minimum of the range once none are left; an index and a
// fraction (pitch, volume) are always the minimum.
class TScriptedRandom : public ::shared::TRandomNumberGenerator
{
public:
    std::deque<double> next;
    std::vector<std::pair<qint64, qint64>> integerRanges;

    std::size_t getRandom(std::size_t Min, std::size_t) override { return Min; }
    qint64 getRandom(qint64 Min, qint64 Max) override
    {
        // Each whole-number request is recorded, even when no queued number is left, so a test can
        // check the ranges asked for.
        integerRanges.emplace_back(Min, Max);
        return qint64(draw(double(Min), double(Max)));
    }
    float getRandom(float Min, float) override { return Min; }

private:
    double draw(double Min, double Max)
    {
        if (next.empty()) {
            return Min;
        }
        const double Value = next.front();
        next.pop_front();
        // A queued number outside the range is moved to the nearer bound and still used up: for 10
        // to 20, 25 gives 20 and 3 gives 10.
        return Value < Min ? Min : (Value > Max ? Max : Value);
    }
};

} // namespace soundtest
