/*
 * Exercises a pool that lends sound players as tokens: a token keeps its player until it is reset
 * or destroyed, and the player then goes back with its settings cleared. Tokens moved into the
 * pool's watched list stay lent until the pool's check drops them. Tests that must see calls or
 * failures inside a player hand the pool a factory that makes a subclass. The sounds are generated
 * and last a second or more, so they are still playing when a test looks.
 */
#include "SoundTestFixtures.h"

#include "protobuf/sounds_common.pb.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "support/TLogCapture.h"
#include "support/sound/TSoundCatalogueBuilder.h"
#include "support/sound/TSoundFileGenerator.h"

#include <SFML/Audio/SoundSource.hpp>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <variant>

using soundtest::TCountingSoundPlayer;
using testsupport::TSoundFileGenerator;
using zarno::sound::TSoundPlayer;
using zarno::sound::TSoundPlayerManager;
using zarno::sound::TSoundPlayerToken;
using zarno::sound::TVolumeModifiers;

namespace {

TSoundPlayerManager::TPlayerFactory countingPlayers()
{
    return [] { return std::make_unique<TCountingSoundPlayer>(); };
}

// The cast is unchecked, so the token must come from a pool built with countingPlayers(); a player
// of another type would make it undefined behaviour.
TCountingSoundPlayer& counting(const TSoundPlayerToken& Token)
{
    return static_cast<TCountingSoundPlayer&>(Token.player());
}

// A player whose SFML object is gone, as after a failed replacement.
class TBrokenSoundPlayer : public TSoundPlayer
{
public:
    // Const and non-const access both throw, so code that asks for the source fails whichever
    // overload it picks.
    sf::SoundSource& soundSource() override { throw std::bad_variant_access(); }
    const sf::SoundSource& soundSource() const override { throw std::bad_variant_access(); }
};

} // namespace

TEST(SoundPlayerPool, LendsPlayersInCreationOrderAndTakesThemBack)
{
    TSoundPlayerManager Pool(64);
    std::vector<TSoundPlayerToken> Tokens;
    for (int Expected = 1; Expected <= 64; ++Expected) {
        auto Token = Pool.acquirePlayer();
        ASSERT_TRUE(Token);
        EXPECT_EQ(Token->id(), Expected);
        // Keeping the token is what keeps the player lent; if it died at the end of each round,
        // the pool would never run out.
        Tokens.push_back(std::move(*Token));
    }
    EXPECT_FALSE(Pool.acquirePlayer());
    EXPECT_EQ(Pool.countFreePlayers(), 0);
    // Index 4 holds the player with id 5. It is then the only free one, so the next token must
    // carry id 5 again.
    Tokens[4].reset();
    EXPECT_EQ(Pool.countFreePlayers(), 1);
    auto Again = Pool.acquirePlayer();
    ASSERT_TRUE(Again);
    EXPECT_EQ(Again->id(), 5);
    // A pool asked for no players still makes one.
    EXPECT_EQ(TSoundPlayerManager(0).numberOfSoundStreams(), 1);
}

TEST(SoundPlayerPool, AReleasedPlayerIsBackToItsDefaults)
{
    TSoundPlayerManager Pool(1);
    {
        // The end of this block destroys the token, which releases the player in the middle of its
        // looping one-second sound (22050 samples at 22050 Hz).
        auto Token = Pool.acquirePlayer();
        TSoundPlayer& Player = Token->player();
        Player.setSound(soundtest::bufferedSound(3, TSoundFileGenerator::samples({ 22050, 1, 22050 })));
        Player.setLooping(true);
        Player.setPitch(1.5F);
        Player.setVolumeModifiers({ 40, 50, 60, 70 });
        Player.play();
        EXPECT_TRUE(Player.isPlaying());
    }
    // A pool of one can only lend the same player again, so the values read below are what the
    // release left behind.
    auto Token = Pool.acquirePlayer();
    const TSoundPlayer& Player = Token->player();
    EXPECT_FALSE(Player.currentSound());
    EXPECT_FALSE(Player.isPlaying());
    EXPECT_FALSE(Player.isLooping());
    EXPECT_EQ(Player.pitch(), 1.0F);
    EXPECT_EQ(Player.volumeModifiers(), TVolumeModifiers());
    EXPECT_FLOAT_EQ(Player.soundSource().getVolume(), 100.0F);
    EXPECT_EQ(Player.soundSource().getPitch(), 1.0F);
    EXPECT_EQ(Player.duration(), 0);
}

TEST(SoundPlayerPool, EqualValuesMakeNoSecondCallAndOnlyFadeAndDistanceAreCapped)
{
    TSoundPlayerManager Pool(1, countingPlayers());
    auto Token = Pool.acquirePlayer();
    TCountingSoundPlayer& Player = counting(*Token);
    Player.setVolumeModifiers({ 100, 100, 100, 50 });
    Player.setVolumeModifiers({ 100, 100, 100, 50 });
    Player.setPitch(0.8F);
    Player.setPitch(0.8F);
    Player.setLooping(true);
    Player.setLooping(true);
    EXPECT_EQ(Player.volumeCalls, 1);
    EXPECT_EQ(Player.pitchCalls, 1);
    EXPECT_EQ(Player.loopCalls, 1);

    struct TRow
    {
        TVolumeModifiers modifiers;
        float volume;
    };
    // The first two modifiers are capped at 100, the last two are not, and the result stops at
    // 255. Four times 50 gives 100 * 0.5^4 = 6.25, which arrives as the whole number 6. In the
    // last row 100 * 2.55 * 2.55 is about 650 and is cut to 255.
    const std::vector<TRow> Rows
        = { { { 150, 100, 100, 100 }, 100.0F }, { { 100, 100, 100, 120 }, 120.0F }, { { 100, 180, 50, 100 }, 50.0F },
              { { 50, 50, 50, 50 }, 6.0F }, { { 0, 100, 100, 255 }, 0.0F }, { { 100, 100, 255, 255 }, 255.0F } };
    for (const TRow& Row : Rows) {
        Player.setVolumeModifiers(Row.modifiers);
        EXPECT_FLOAT_EQ(Player.soundSource().getVolume(), Row.volume);
    }
}

TEST(SoundPlayerPool, APlayDuringPreparationStartsByItselfOnceTheDataIsReady)
{
    testsupport::TSoundCatalogueBuilder Catalogue;
    Catalogue.sound(3, "growl.wav").simpleEffect(2, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_CREATURE_NOISE, 3);
    soundtest::TSoundCacheFixture Fixture(Catalogue.bytes());
    auto pPool = std::make_shared<TSoundPlayerManager>(2);
    // The player learns that its data is ready through this connection. It is made before the
    // spy's, and Qt calls slots in the order they were connected, so the pool has reacted when the
    // wait below ends.
    QObject::connect(Fixture.pCache.get(), &zarno::sound::TSoundManager::playableSoundsChanged, pPool.get(),
        &TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    Fixture.arrive("growl.wav", TSoundFileGenerator::wav({ 22050, 1, 44100 }));

    auto Token = pPool->acquirePlayer();
    TSoundPlayer& Player = Token->player();
    Player.setSound(*Fixture.pCache->getPlayableSound(3));
    Player.play();
    EXPECT_TRUE(Player.isWaitingToPlay());
    EXPECT_FALSE(Player.isPlaying());
    QSignalSpy Changed(Fixture.pCache.get(), &zarno::sound::TSoundManager::playableSoundsChanged);
    ASSERT_TRUE(Changed.wait(10000));
    EXPECT_FALSE(Player.isWaitingToPlay());
    EXPECT_TRUE(Player.isPlaying());
    // 44100 samples at 22050 Hz in one channel last 2000 ms.
    EXPECT_EQ(Player.duration(), 2000);
}

TEST(SoundPlayerPool, TheCheckGivesBackFinishedPlayersAndSurvivesABrokenOne)
{
    TSoundPlayerManager Pool(3, [] {
        // The counter is static and outlives the pool, but taking it modulo 3 makes the third
        // player of each pool of three the broken one, even when the test is repeated in one
        // process.
        static int Made = 0;
        return ++Made % 3 == 0 ? std::unique_ptr<TSoundPlayer>(std::make_unique<TBrokenSoundPlayer>())
                               : std::make_unique<TSoundPlayer>();
    });
    auto Playing = Pool.acquirePlayer();
    auto Idle = Pool.acquirePlayer();
    auto Broken = Pool.acquirePlayer();
    (*Playing)->setSound(soundtest::bufferedSound(4, TSoundFileGenerator::samples({ 22050, 1, 44100 })));
    (*Playing)->play();
    Pool.watchedTokens().push_back(std::move(*Playing));
    Pool.watchedTokens().push_back(std::move(*Idle));
    Pool.watchedTokens().push_back(std::move(*Broken));

    testsupport::TLogCapture Log;
    Pool.onCheckPlayers();
    // Only the two-second sound is still playing. The idle player goes because it plays nothing,
    // the broken one because its source throws, and that exception must not stop the check.
    ASSERT_EQ(Pool.watchedTokens().size(), 1u);
    EXPECT_EQ(Pool.watchedTokens().front().id(), 1);
    EXPECT_EQ(Pool.countFreePlayers(), 2);
    EXPECT_TRUE(Log.contains("released after an error")) << Log.messages().join('|').toStdString();
}
