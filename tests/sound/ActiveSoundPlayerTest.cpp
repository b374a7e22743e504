/*
 * Tests how one voice fades, swaps and releases players borrowed from a small pool. Time is passed
 * in through update(), so levels can be worked out and no test waits. A replaced or stopped sound
 * keeps its player in a fading list until an update finds its fade finished and returns it, which
 * the count of free players shows.
 */
#include "SoundTestFixtures.h"

#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "support/sound/TSoundFileGenerator.h"

#include <gtest/gtest.h>

using soundtest::TCountingSoundPlayer;
using zarno::sound::TActiveSoundPlayer;
using zarno::sound::TSoundPlayerManager;

namespace {

// Sounds of ten seconds, so that none ends while a test runs.
zarno::sound::TPlayableSound longSound(zarno::sound::TSoundEffectID Id)
{
    return soundtest::bufferedSound(Id, testsupport::TSoundFileGenerator::samples({ 8000, 1, 80000 }), 8000);
}

class ActiveSoundPlayerTest : public ::testing::Test
{
protected:
    quint8 currentFade() const { return m_Voice.currentPlayer()->token->volumeModifiers().fade; }
    quint8 fadingFade(std::size_t Index) const
    {
        return m_Voice.fadingOutPlayers().at(Index).token->volumeModifiers().fade;
    }

    std::shared_ptr<TSoundPlayerManager> m_pPool
        = std::make_shared<TSoundPlayerManager>(4, [] { return std::make_unique<TCountingSoundPlayer>(); });
    TActiveSoundPlayer m_Voice { m_pPool };
};

} // namespace

TEST_F(ActiveSoundPlayerTest, AFadeInMovesInItsStepsWithAtMostOneVolumeCallEach)
{
    m_Voice.setFadeSettings(1000, 100);
    m_Voice.update(0);
    m_Voice.setCurrentSound(longSound(1));
    ASSERT_TRUE(m_Voice.currentPlayer());
    EXPECT_EQ(currentFade(), 0);
    EXPECT_EQ(m_Voice.currentSoundId(), 1);
    EXPECT_TRUE(m_Voice.isActive());
    auto& Player = static_cast<TCountingSoundPlayer&>(m_Voice.currentPlayer()->token.player());
    // 100 steps over 1,000 ms change the level every 10 ms, so the 1,001 updates may cause at most
    // 100 volume calls. Counting starts here to leave out the calls made when the sound was set.
    const int CallsBefore = Player.volumeCalls;
    for (qint64 Now = 0; Now <= 1000; ++Now) {
        m_Voice.update(Now);
        if (Now == 500) {
            EXPECT_EQ(currentFade(), 50);
        }
    }
    EXPECT_EQ(currentFade(), 100);
    EXPECT_LE(Player.volumeCalls - CallsBefore, 100);
    m_Voice.update(5000);
    EXPECT_EQ(currentFade(), 100);
}

// A level is the rounded number of steps times the size of a step: 520 of 1,000 is 10.4 steps, so
// 10 of 5 each, 50. A duration of 0 gives the full level at once, and 0 steps give a jump from 0
// to 100 at the end.
TEST_F(ActiveSoundPlayerTest, FadeLevelsFollowStepsAndDuration)
{
    struct TRow
    {
        qint64 duration;
        quint8 steps;
        qint64 now;
        quint8 fade;
    };
    // 20 steps at 530 of 1,000: 10.6 steps round to 11 of 5 each.
    const std::vector<TRow> Rows = { { 1000, 20, 530, 55 }, { 1000, 20, 520, 50 }, { 0, 20, 0, 100 },
        { 1000, 0, 999, 0 }, { 1000, 0, 1000, 100 } };
    for (const TRow& Row : Rows) {
        // A new voice for each row carries no fade over. Five rows share four players, so each
        // voice has to return its player when it is destroyed.
        TActiveSoundPlayer Voice(m_pPool);
        Voice.setFadeSettings(Row.duration, Row.steps);
        Voice.setCurrentSound(longSound(2));
        Voice.update(Row.now);
        EXPECT_EQ(Voice.currentPlayer()->token->volumeModifiers().fade, Row.fade)
            << Row.duration << "/" << int(Row.steps) << " at " << Row.now;
    }
}

TEST_F(ActiveSoundPlayerTest, AFadeOutStartsFromTheLevelReachedAndReleasesItsPlayerAtTheEnd)
{
    m_Voice.setFadeSettings(1000, 100);
    m_Voice.setCurrentSound(longSound(1));
    m_Voice.update(300);
    EXPECT_EQ(currentFade(), 30);
    // The fade out keeps the rate of the fade in: 30 levels take 300 ms, not the full 1,000. So
    // 450 gives 15, and the player is still held at 599 but free at 600.
    m_Voice.fadeOut();
    EXPECT_FALSE(m_Voice.currentPlayer());
    m_Voice.update(300);
    EXPECT_EQ(fadingFade(0), 30);
    m_Voice.update(450);
    EXPECT_EQ(fadingFade(0), 15);
    m_Voice.update(599);
    EXPECT_EQ(m_Voice.fadingOutPlayers().size(), 1u);
    EXPECT_EQ(m_pPool->countFreePlayers(), 3);
    m_Voice.update(600);
    EXPECT_TRUE(m_Voice.fadingOutPlayers().empty());
    EXPECT_EQ(m_pPool->countFreePlayers(), 4);
    EXPECT_FALSE(m_Voice.isActive());
}

TEST_F(ActiveSoundPlayerTest, ANewSoundCrossFadesAndAFadingSoundComesBackOnItsOwnPlayer)
{
    m_Voice.setFadeSettings(1000, 100);
    m_Voice.setCurrentSound(longSound(1));
    m_Voice.update(500);
    const qint32 FirstPlayer = m_Voice.currentPlayer()->token.id();
    m_Voice.setCurrentSound(longSound(2));
    ASSERT_EQ(m_Voice.fadingOutPlayers().size(), 1u);
    EXPECT_EQ(m_Voice.currentSoundId(), 2);
    EXPECT_EQ(currentFade(), 0);
    // After 250 ms both meet: the first has fallen from 50 to 25, the second risen from 0 to 25.
    m_Voice.update(750);
    EXPECT_EQ(fadingFade(0), 25);
    EXPECT_EQ(currentFade(), 25);

    // The first sound again: its player fades in from 25 instead of a third player being taken.
    m_Voice.setCurrentSound(longSound(1));
    EXPECT_EQ(m_Voice.currentPlayer()->token.id(), FirstPlayer);
    EXPECT_EQ(m_pPool->countFreePlayers(), 2);
    // Another 250 ms take the first from 25 to 50 and the second from 25 to 0, which frees the
    // second's player.
    m_Voice.update(1000);
    EXPECT_EQ(currentFade(), 50);
    EXPECT_EQ(m_pPool->countFreePlayers(), 3);
    // The sound it already plays changes nothing.
    m_Voice.setCurrentSound(longSound(1));
    EXPECT_EQ(m_Voice.currentPlayer()->token.id(), FirstPlayer);
    EXPECT_TRUE(m_Voice.fadingOutPlayers().empty());
}

TEST_F(ActiveSoundPlayerTest, StopImmediatelySilencesAtOnceAndVolumeIsClamped)
{
    m_Voice.setFadeSettings(1000, 100);
    m_Voice.setCurrentSound(longSound(1));
    m_Voice.update(1000);
    // The level drops to 0 at once, but the player goes back only with the next update, even one
    // at the same time.
    m_Voice.stopImmediately();
    EXPECT_EQ(fadingFade(0), 0);
    m_Voice.update(1000);
    EXPECT_EQ(m_pPool->countFreePlayers(), 4);

    m_Voice.setVolume(250);
    EXPECT_EQ(m_Voice.volume(), 100);
    m_Voice.setVolume(-5);
    EXPECT_EQ(m_Voice.volume(), 0);
    m_Voice.setDistanceModifier(40);
    m_Voice.setLooping(true);
    // Volume, distance and looping were set while no sound was current; the new player has to take
    // them over when it starts.
    m_Voice.setCurrentSound(longSound(3));
    const auto& Player = m_Voice.currentPlayer()->token.player();
    EXPECT_EQ(Player.volumeModifiers().volume, 0);
    EXPECT_EQ(Player.volumeModifiers().distance, 40);
    EXPECT_TRUE(Player.isLooping());
    EXPECT_EQ(m_Voice.duration(), 10000);
}

TEST_F(ActiveSoundPlayerTest, WithoutAFreePlayerTheSoundIsDropped)
{
    // The tokens hold their players, so the vector must live through the checks, or the players
    // would return to the pool.
    std::vector<zarno::sound::TSoundPlayerToken> Taken;
    while (auto Token = m_pPool->acquirePlayer()) {
        Taken.push_back(std::move(*Token));
    }
    m_Voice.setCurrentSound(longSound(1));
    EXPECT_FALSE(m_Voice.currentPlayer());
    EXPECT_EQ(m_Voice.currentSoundId(), 0);
    EXPECT_FALSE(m_Voice.isActive());
    EXPECT_EQ(m_Voice.playingOffset(), -1);
}
