#include "SoundTestFixtures.h"

#include "sound/playback/TSoundPlayerManager.h"
#include "support/EventLoop.h"
#include "support/sound/TSoundFileGenerator.h"

#include <SFML/Audio/SoundSource.hpp>

#include <gtest/gtest.h>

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

// OpenAL's null back-end mixes on its own clock, in real time, which no test clock reaches: the tests wait for what
// the device reports (a stop, a loop), never for a fixed time.
bool becomesStopped(const TSoundPlayer& Player)
{
    return testsupport::waitUntil([&Player] { return Player.soundSource().getStatus() == sf::SoundSource::Stopped; });
}

// True once the stream's position has gone back below a position it had reached, while it kept playing.
bool loopsWhilePlaying(const TSoundPlayer& Player)
{
    qint64 Furthest = 0;
    return testsupport::waitUntil([&Player, &Furthest] {
        const qint64 Offset = Player.playingOffset();
        if (Offset < Furthest) {
            return Player.isPlaying();
        }
        Furthest = Offset;
        return false;
    });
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
    EXPECT_TRUE(loopsWhilePlaying(Player));
    // The pool's check (run by hand here, by its timer in the client) keeps a looping stream that passed its end.
    Pool.watchedTokens().push_back(std::move(*Token));
    Pool.onCheckPlayers();
    EXPECT_EQ(Pool.watchedTokens().size(), 1u);
    Pool.watchedTokens().clear();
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
