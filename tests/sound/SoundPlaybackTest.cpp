#include "SoundTestFixtures.h"

#include "sound/playback/TSoundPlayerManager.h"
#include "support/sound/TSoundFileGenerator.h"

#include <SFML/Audio/SoundSource.hpp>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

using testsupport::TSoundFileGenerator;
using zarno::sound::TSoundPlayer;
using zarno::sound::TSoundPlayerManager;

namespace {

// A handle on encoded bytes, which a player streams.
zarno::sound::TPlayableSound streamedSound(zarno::sound::TSoundEffectID Id, const QByteArray& Bytes)
{
    auto pEntry = std::make_shared<zarno::sound::TSoundCacheEntry>();
    pEntry->soundId = Id;
    pEntry->playableData = Bytes;
    zarno::sound::TSoundRecord Record;
    Record.id = Id;
    return zarno::sound::TPlayableSound(zarno::sound::TPlayableSound::nextToken(), pEntry, Record);
}

// OpenAL's null back-end plays in real time without a sound card; the player's status follows it.
bool becomesStopped(const TSoundPlayer& Player)
{
    QElapsedTimer Waited;
    Waited.start();
    while (Waited.elapsed() < 5000) {
        if (Player.soundSource().getStatus() == sf::SoundSource::Stopped) {
            return true;
        }
        QThread::msleep(10);
    }
    return false;
}

} // namespace

TEST(SoundPlaybackOnTheNullDevice, AShortBufferPlaysAndThenStops)
{
    ASSERT_EQ(qgetenv("ALSOFT_DRIVERS"), "null") << "run through ctest";
    TSoundPlayerManager Pool(1);
    auto Token = Pool.acquirePlayer();
    TSoundPlayer& Player = Token->player();
    Player.setSound(soundtest::bufferedSound(1, TSoundFileGenerator::samples({ 22050, 1, 2205 })));
    Player.play();
    EXPECT_TRUE(Player.isPlaying());
    EXPECT_FALSE(Player.holdsMusic());
    EXPECT_TRUE(becomesStopped(Player));
}

TEST(SoundPlaybackOnTheNullDevice, ALoopingOggStreamKeepsPlaying)
{
    TSoundPlayerManager Pool(1);
    auto Token = Pool.acquirePlayer();
    TSoundPlayer& Player = Token->player();
    Player.setSound(streamedSound(2, TSoundFileGenerator::ogg({ 22050, 2, 2205 })));
    Player.setLooping(true);
    Player.play();
    EXPECT_TRUE(Player.holdsMusic());
    EXPECT_EQ(Player.duration(), 100);
    // Three times its length later it still plays.
    QThread::msleep(300);
    EXPECT_TRUE(Player.isPlaying());
    Token->reset();
    EXPECT_EQ(Pool.countFreePlayers(), 1);
}

TEST(SoundPlaybackOnTheNullDevice, AnMp3StreamPlaysThroughTheRegisteredReader)
{
    TSoundPlayerManager Pool(1);
    auto Token = Pool.acquirePlayer();
    TSoundPlayer& Player = Token->player();
    Player.setSound(streamedSound(3, TSoundFileGenerator::mp3({ 22050, 1, 4410 })));
    Player.play();
    EXPECT_TRUE(Player.holdsMusic());
    EXPECT_EQ(Player.duration(), 200);
    EXPECT_TRUE(Player.isPlaying());
    EXPECT_TRUE(becomesStopped(Player));
}
