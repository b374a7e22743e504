/*
 * Follows the entries of the sound cache from the arrival of a file through decoding and use to
 * the release of unused data. An entry has two variants: storedData, what the cache keeps of the
 * file, and playableData, what requests are served from; either holds an ESoundDataState while it
 * has no data. Decoding runs in a thread pool and reports back by signal, so tests that need a
 * result wait in the event loop. Time is given in milliseconds, and updateWithTimestamp also runs
 * the clean-up, whereas setCurrentTime is used where none is wanted.
 */
#include "SoundTestFixtures.h"

#include "protobuf/sounds_common.pb.h"
#include "sound/playback/TSoundDecompressorThreadpool.h"
#include "support/sound/TSoundCatalogueBuilder.h"
#include "support/sound/TSoundFileGenerator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using testsupport::TSoundFileGenerator;
using zarno::sound::ESoundDataState;
using zarno::sound::TPlayableSoundData;
using zarno::sound::TRawSoundSamples;
using zarno::sound::TSoundDecompressorThreadpool;
using zarno::sound::TSoundManager;
namespace proto = zarno::protobuf::sound;

namespace {

// 1 an interface effect (kept decoded), 2 an ambience loop (bytes, streamed), 3 a creature noise (bytes, decoded
// when played), 4 a sound nothing refers to (read from its file), 5 one whose name leaves the sounds folder.
QByteArray cacheCatalogue()
{
    testsupport::TSoundCatalogueBuilder Builder;
    Builder.sound(1, "click.wav").sound(2, "wind.ogg").sound(3, "growl.wav").sound(4, "disk.wav");
    Builder.sound(5, "../outside.wav");
    Builder.simpleEffect(1, proto::NUMERIC_SOUND_TYPE_UI, 1);
    Builder.ambienceStream(1, 2, {});
    Builder.simpleEffect(2, proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE, 3);
    return Builder.bytes();
}

// A missing entry gives false, just like an entry that holds another alternative.
template <typename T> bool holds(const std::shared_ptr<const zarno::sound::TSoundCacheEntry>& pEntry)
{
    return pEntry && std::holds_alternative<T>(pEntry->playableData);
}

// Needs an existing entry. If the entry holds data instead of a state, std::get throws and the
// test fails there.
ESoundDataState playableState(const std::shared_ptr<const zarno::sound::TSoundCacheEntry>& pEntry)
{
    return std::get<ESoundDataState>(pEntry->playableData);
}

class SoundCacheTest : public ::testing::Test
{
protected:
    soundtest::TSoundCacheFixture m_Fixture { cacheCatalogue() };
    // Refers to an object reached through m_Fixture, so it has to be declared after it.
    TSoundManager& m_Cache = *m_Fixture.pCache;
};

} // namespace

TEST_F(SoundCacheTest, EntriesWaitForTheirFilesOrNameThemOnDisk)
{
    EXPECT_TRUE(std::holds_alternative<ESoundDataState>(m_Cache.entry(1)->storedData));
    EXPECT_TRUE(std::holds_alternative<ESoundDataState>(m_Cache.entry(2)->storedData));
    // The entry names its path although the file does not exist yet; it is written further down.
    const auto& File = std::get<QFileInfo>(m_Cache.entry(4)->storedData);
    EXPECT_EQ(File.absoluteFilePath(), m_Fixture.installation.filePath("sounds/disk.wav"));
    // A name with a separator or ".." is no file of the sounds folder.
    EXPECT_TRUE(std::holds_alternative<ESoundDataState>(m_Cache.entry(5)->storedData));
    // Sound 5 is in the catalogue, so a request returns an object, though one without data. The
    // unknown id 99 returns null.
    auto Outside = m_Cache.getPlayableSound(5);
    ASSERT_TRUE(Outside);
    EXPECT_FALSE(Outside->hasData());
    EXPECT_FALSE(m_Cache.getPlayableSound(99));

    m_Fixture.installation.writeFile("sounds/disk.wav", TSoundFileGenerator::wav({}));
    auto OnDisk = m_Cache.getPlayableSound(4);
    ASSERT_TRUE(OnDisk);
    EXPECT_TRUE(OnDisk->hasData());
    EXPECT_TRUE(holds<QFileInfo>(m_Cache.entry(4)));
}

TEST_F(SoundCacheTest, ADecodedEffectIsStoredAsSamplesAndItsBufferComesAtOnce)
{
    QSignalSpy Changed(&m_Cache, &TSoundManager::playableSoundsChanged);
    m_Fixture.arrive("wind.ogg", TSoundFileGenerator::ogg({}));
    EXPECT_TRUE(std::holds_alternative<QByteArray>(m_Cache.entry(2)->storedData));
    m_Fixture.arrive("click.wav", TSoundFileGenerator::wav({ 22050, 1, 2205 }));
    // The decoded result needs the event loop, which has not run since the file arrived, so the
    // entry is still in its intermediate state. The count of 0 below also shows that storing the
    // bytes of wind.ogg announced nothing.
    EXPECT_EQ(std::get<ESoundDataState>(m_Cache.entry(1)->storedData), ESoundDataState::BeingPrepared);
    EXPECT_EQ(Changed.count(), 0);
    // Runs the event loop until the signal comes, for ten seconds at most.
    ASSERT_TRUE(Changed.wait(10000));
    EXPECT_EQ(std::get<TRawSoundSamples>(m_Cache.entry(1)->storedData).samples.size(), 2205u);

    // Created after the first decoding has finished, so it counts just what the two requests below
    // cause.
    QSignalSpy Started(&m_Cache.decompressor(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
    auto Click = m_Cache.getPlayableSound(1);
    ASSERT_TRUE(Click);
    EXPECT_TRUE(holds<std::shared_ptr<const sf::SoundBuffer>>(m_Cache.entry(1)));
    EXPECT_TRUE(Click->hasData());
    auto Wind = m_Cache.getPlayableSound(2);
    EXPECT_TRUE(holds<QByteArray>(m_Cache.entry(2)));
    // Gives queued signals a chance to arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Started.count(), 0);
}

TEST_F(SoundCacheTest, TwoRequestsInOneSecondStartOneConversion)
{
    m_Fixture.arrive("growl.wav", TSoundFileGenerator::wav({}));
    QSignalSpy Converted(&m_Cache.decompressor(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
    QSignalSpy Changed(&m_Cache, &TSoundManager::playableSoundsChanged);
    // 5200 and 5900 both fall in second 5, which is also the value lastUse must show at the end.
    m_Cache.setCurrentTime(5200);
    auto First = m_Cache.getPlayableSound(3);
    m_Cache.setCurrentTime(5900);
    auto Second = m_Cache.getPlayableSound(3);
    ASSERT_TRUE(First && Second);
    // Each request gets its own token, while both sounds share one entry that lists the tokens as
    // its users in the order of the requests.
    EXPECT_NE(First->token(), Second->token());
    EXPECT_EQ(playableState(m_Cache.entry(3)), ESoundDataState::BeingPrepared);
    // A sound whose conversion is still running already counts as having data.
    EXPECT_TRUE(First->hasData());
    EXPECT_EQ(m_Cache.entry(3)->users, (std::vector<qint32> { First->token(), Second->token() }));
    ASSERT_TRUE(Changed.wait(10000));
    // A second conversion would report later than the first, so pending events are handled before
    // counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(Converted.count(), 1);
    EXPECT_TRUE(holds<std::shared_ptr<const sf::SoundBuffer>>(m_Cache.entry(3)));
    EXPECT_EQ(m_Cache.entry(3)->lastUse, 5);
}

TEST_F(SoundCacheTest, UnusedDataGoesAfterTheCachingTimeAndAHeldSoundKeepsIt)
{
    m_Fixture.arrive("wind.ogg", TSoundFileGenerator::ogg({}));
    m_Fixture.installation.writeFile("sounds/disk.wav", TSoundFileGenerator::wav({}));
    m_Cache.updateWithTimestamp(100500);
    // One sound is given back by release() and the next by destroying it; both ways must leave the
    // entry without a user.
    m_Cache.getPlayableSound(4)->release();
    auto Held = m_Cache.getPlayableSound(4);
    Held.reset();
    auto Loop = m_Cache.getPlayableSound(2);
    ASSERT_TRUE(Loop);

    // The last use was in second 100. At 160999 the age is 60 whole seconds and the data stays; at
    // 161000 it is 61 and the data goes.
    m_Cache.updateWithTimestamp(160999);
    EXPECT_TRUE(holds<QFileInfo>(m_Cache.entry(4)));
    m_Cache.updateWithTimestamp(161000);
    EXPECT_EQ(playableState(m_Cache.entry(4)), ESoundDataState::NotPrepared);
    // The loop is held: its bytes stay however old its last use.
    m_Cache.updateWithTimestamp(900000);
    EXPECT_TRUE(holds<QByteArray>(m_Cache.entry(2)));
    // Let go, the loop last asked for at second 100 goes at the next walk.
    Loop.reset();
    // 900000 and 900100 lie in the same second, which has already been walked, so the freed loop
    // survives until 901000.
    m_Cache.updateWithTimestamp(900100);
    EXPECT_TRUE(holds<QByteArray>(m_Cache.entry(2))) << "one walk per second";
    m_Cache.updateWithTimestamp(901000);
    EXPECT_EQ(playableState(m_Cache.entry(2)), ESoundDataState::NotPrepared);
    EXPECT_TRUE(std::holds_alternative<QByteArray>(m_Cache.entry(2)->storedData)) << "stored data is never released";
}

TEST_F(SoundCacheTest, ARequestBeforeTheFileArrivedStaysUnavailableUntilTheCleanUp)
{
    m_Cache.setCurrentTime(10000);
    // The early request marks the entry as unavailable and counts as a use in second 10, although
    // there was nothing to play.
    auto Early = m_Cache.getPlayableSound(2);
    ASSERT_TRUE(Early);
    EXPECT_FALSE(Early->hasData());
    Early.reset();
    m_Fixture.arrive("wind.ogg", TSoundFileGenerator::ogg({}));
    // The arriving bytes fill storedData but leave the playable state alone. It is reset once the
    // age passes 60 seconds: second 70 is too early, second 71 is enough.
    EXPECT_EQ(playableState(m_Cache.entry(2)), ESoundDataState::Unavailable);
    m_Cache.updateWithTimestamp(70000);
    EXPECT_EQ(playableState(m_Cache.entry(2)), ESoundDataState::Unavailable);
    m_Cache.updateWithTimestamp(71000);
    EXPECT_EQ(playableState(m_Cache.entry(2)), ESoundDataState::NotPrepared);
    // After the reset a new request looks at the stored bytes again and succeeds.
    EXPECT_TRUE(m_Cache.getPlayableSound(2)->hasData());
}

TEST_F(SoundCacheTest, ASecondCatalogueKeepsPreparedEntriesAndStrayResultsAreDropped)
{
    m_Fixture.arrive("wind.ogg", TSoundFileGenerator::ogg({}));
    auto Loop = m_Cache.getPlayableSound(2);
    // Loading the same catalogue again must not reset an entry that a sound is using.
    m_Fixture.pMetadata->load(cacheCatalogue(), {});
    EXPECT_TRUE(holds<QByteArray>(m_Cache.entry(2)));

    QSignalSpy Changed(&m_Cache, &TSoundManager::playableSoundsChanged);
    // Id 77 is in no catalogue. Results for it, from either step, must neither create an entry nor
    // announce a change.
    m_Cache.onPreprocessingSoundDataFinished(77, QByteArray("x"));
    m_Cache.addPlayableSoundData(77, QByteArray("x"));
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_FALSE(m_Cache.entry(77));
}
