/*
 * Takes the music controller through track changes, pauses and fades on a clock that the tests
 * move by hand. The fixture loads a catalogue of four tracks and waits until their sounds are
 * stored; a test then picks a template, ticks, and reads the voice, the current music and the end
 * of the pause. Pause lengths come from the fixture's random source: values queued in its next
 * list are handed out in order, and integerRanges records the range of each draw. The null device
 * plays in real time, apart from the controller's clock.
 */
#include "SoundControllerFixture.h"

#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundPlayer.h"
#include "support/TLogCapture.h"
#include "support/TScopedLoggingRules.h"
#include "support/sound/TSoundCatalogueBuilder.h"

#include <QElapsedTimer>
#include <QThread>

using zarno::sound::TSoundControllerMusic;

namespace {

constexpr quint16 TitleTemplate = 1;
constexpr quint16 FieldTemplate = 2;
constexpr quint16 AlarmTemplate = 3;
constexpr quint16 ShortTemplate = 4;

// Template 1 is the title music, 2 and 4 normal music (4 lasts a tenth of a second), 3 immediate music.
QByteArray musicCatalogue()
{
    testsupport::TSoundCatalogueBuilder Builder;
    Builder.sound(1, "title.wav").sound(2, "field.wav").sound(3, "alarm.wav").sound(4, "short.wav");
    Builder.music(TitleTemplate, 1, TSoundControllerMusic::MUSIC_TYPE_MUSIC_TITLE);
    Builder.music(FieldTemplate, 2, TSoundControllerMusic::MUSIC_TYPE_MUSIC);
    Builder.music(AlarmTemplate, 3, TSoundControllerMusic::MUSIC_TYPE_MUSIC_IMMEDIATE);
    Builder.music(ShortTemplate, 4, TSoundControllerMusic::MUSIC_TYPE_MUSIC);
    return Builder.bytes();
}

class MusicControllerTest : public soundtest::SoundControllerFixture
{
protected:
    MusicControllerTest()
        : SoundControllerFixture(musicCatalogue())
    {
        for (const char* pName : { "title.wav", "field.wav", "alarm.wav" }) {
            arrive(QString::fromLatin1(pName));
        }
        // The explicit length lets this track end during a test; the others take the default
        // length of arrive.
        arrive(QStringLiteral("short.wav"), 100);
        // Without this wait a test could tick while its track is still being prepared.
        waitForStoredSounds();
    }

    TSoundControllerMusic& music() { return controller().music(); }
    // One tick at the next whole second of the controller's clock.
    void tick(qint64 Seconds = 1)
    {
        // However large the step, the controller gets a single update: tick(60) moves the clock by
        // 60000 ms and calls update once. The clock stays on whole seconds, so seconds() loses
        // nothing in its division.
        m_Now += Seconds * 1000;
        controller().update(m_Now);
    }
    qint64 seconds() const { return m_Now / 1000; }
    // Returns 0 when there is no current music, which is unambiguous because the template ids
    // start at 1.
    quint16 playingTemplate() { return music().currentMusic() ? music().currentMusic()->id : 0; }
    bool playing() { return music().voice().isActive(); }
    // Normal music playing from the first tick on, its pauses drawn at their minimum.
    void playFieldMusic()
    {
        music().setCurrentMusicTemplate(FieldTemplate);
        tick();
        tick();
        // A fatal assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        ASSERT_EQ(playingTemplate(), FieldTemplate);
        ASSERT_TRUE(playing());
        // Two more seconds complete the fade-in, so that a later fade-out starts from full volume.
        tick(2);
    }
    // Ticks a second at a time until the music's voice has faded out and it is known to have stopped.
    void tickUntilStopped()
    {
        // The limit of ten ticks keeps a track that refuses to stop from hanging the test. Nothing
        // is asserted here, so callers check the outcome themselves.
        for (int Tick = 0; Tick < 10 && (playing() || music().currentMusic()); ++Tick) {
            tick();
        }
    }

    qint64 m_Now = 0;
};

} // namespace

TEST_F(MusicControllerTest, TheStartScreenPlaysTheTitleMusicUntilTheAnthemIsSwitchedOff)
{
    testsupport::TLogCapture Log;
    {
        // The start of the title is logged at debug level, so the rule has to be in place before
        // the ticks that start it.
        const testsupport::TScopedLoggingRules DebugLines(QStringLiteral("sound.music.debug=true"));
        controller().handleGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(
            zarno::sound::TSoundTriggerData(zarno::sound::TGameWindowState { true })));
        tick();
        tick();
    }
    EXPECT_EQ(playingTemplate(), TitleTemplate);
    ASSERT_TRUE(playing());
    // Exactly one line is expected although two ticks ran, so the second tick must not start the
    // title again.
    EXPECT_EQ(Log.messages().filter(QStringLiteral("starting title music title.wav (1) with volume of 100")).size(), 1)
        << Log.messages().join(QLatin1Char('\n')).toStdString();

    setSwitch(zarno::config::soundAnthemEnabled, false);
    EXPECT_FALSE(music().voice().currentPlayer());
    // The stopped player may stay in this list until a later tick, so its fade is checked instead
    // of the list being empty. An empty list passes too.
    for (const auto& Fading : music().voice().fadingOutPlayers()) {
        EXPECT_EQ(Fading.token->volumeModifiers().fade, 0) << "stopped at once";
    }
    tick();
    tick();
    EXPECT_FALSE(playing());
    EXPECT_EQ(playingTemplate(), 0);
}

TEST_F(MusicControllerTest, NormalMusicDuringTheTitleMusicWaitsTheFirstTrackPauseWhileTheTitleFadesOut)
{
    controller().handleGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(
        zarno::sound::TSoundTriggerData(zarno::sound::TGameWindowState { true })));
    tick();
    tick();
    ASSERT_EQ(playingTemplate(), TitleTemplate);
    tick(2);
    ASSERT_EQ(music().voice().currentPlayer()->token->volumeModifiers().fade, 100) << "faded in";

    // The game shows: the title template is forgotten and the first-track pause begins.
    m_pRandom->next = { 20, 50, 30 };
    // The three queued values are used up in order: 20 when the title state ends, 50 when the
    // field music is chosen, and 30 when the title has finished fading.
    controller().handleGameAction(std::make_shared<zarno::input::TGameActionSoundTrigger>(
        zarno::sound::TSoundTriggerData(zarno::sound::TGameWindowState { false })));
    EXPECT_FALSE(music().currentTemplate());
    EXPECT_EQ(music().pauseEnd(), seconds() + 20);
    EXPECT_EQ(playingTemplate(), TitleTemplate) << "the title plays on";

    music().setCurrentMusicTemplate(FieldTemplate);
    EXPECT_EQ(m_pRandom->integerRanges.back(), std::make_pair(qint64(10), qint64(120)));
    EXPECT_EQ(music().pauseEnd(), seconds() + 50);
    ASSERT_EQ(music().voice().fadingOutPlayers().size(), 1u);
    // A fade of 2000 ms against ticks of one second goes from 100 to 50 on the first tick and ends
    // on the second.
    EXPECT_EQ(music().voice().fadingOutPlayers().front().duration, 2000);

    tick();
    ASSERT_EQ(music().voice().fadingOutPlayers().size(), 1u);
    EXPECT_EQ(music().voice().fadingOutPlayers().front().token->volumeModifiers().fade, 50);
    tick();
    EXPECT_FALSE(playing());
    // Once stopped, the first-track pause is drawn again from the moment the title ended.
    EXPECT_EQ(m_pRandom->integerRanges.back(), std::make_pair(qint64(10), qint64(120)));
    const qint64 PauseEnd = music().pauseEnd();
    EXPECT_EQ(PauseEnd, seconds() + 30);
    // The loop stops one second short of the pause end, 29 ticks after the title ended. The two
    // ticks after it reach the end and get the track playing.
    while (seconds() < PauseEnd - 1) {
        tick();
        ASSERT_FALSE(playing()) << "second " << seconds();
    }
    tick();
    tick();
    EXPECT_EQ(playingTemplate(), FieldTemplate);
}

TEST_F(MusicControllerTest, AnEndedTrackWaitsForItsEarliestRepetitionAndThePauseBetweenMusic)
{
    music().setCurrentMusicTemplate(ShortTemplate);
    tick();
    tick();
    ASSERT_EQ(playingTemplate(), ShortTemplate);
    // The null device plays in real time: wait for the tenth of a second to pass.
    m_pRandom->next = { 900, 300 };
    QElapsedTimer Waited;
    Waited.start();
    // Each pass sleeps 20 ms of real time but moves the controller's clock by a whole second, so
    // the moment of stopping is read afterwards and not calculated. The real-time limit ends the
    // loop if the track never finishes.
    while (music().currentMusic() && Waited.elapsed() < 5000) {
        QThread::msleep(20);
        tick();
    }
    ASSERT_FALSE(music().currentMusic()) << "the track did not end";
    const qint64 Stopped = seconds();
    // The repetition time is drawn before the pause, so 900 becomes the wait for this template and
    // 300 the pause between tracks.
    EXPECT_EQ(m_pRandom->integerRanges, (std::vector<std::pair<qint64, qint64>> { { 600, 1200 }, { 120, 600 } }));
    EXPECT_EQ(music().earliestTimes().value(ShortTemplate), Stopped + 900);
    EXPECT_EQ(music().pauseEnd(), Stopped + 300);

    tick(299);
    tick();
    tick();
    EXPECT_FALSE(playing()) << "the pause has passed, the earliest repetition not";
    // The three ticks above end at Stopped + 301. This step of 598 seconds therefore lands on
    // Stopped + 899, the last second in which the track must stay silent.
    tick(900 - 301 - 1);
    EXPECT_FALSE(playing());
    tick();
    tick();
    EXPECT_EQ(playingTemplate(), ShortTemplate);
}

TEST_F(MusicControllerTest, ImmediateMusicFadesNormalMusicOutAndFollowsWithinTwoTicks)
{
    ASSERT_NO_FATAL_FAILURE(playFieldMusic());
    music().setCurrentMusicTemplate(AlarmTemplate);
    // Immediate music skips the pause: it ends at the current second, and what remains to wait for
    // is the fade-out.
    EXPECT_EQ(music().pauseEnd(), seconds());
    ASSERT_EQ(music().voice().fadingOutPlayers().size(), 1u);
    tickUntilStopped();
    tick();
    tick();
    EXPECT_EQ(playingTemplate(), AlarmTemplate);
    EXPECT_TRUE(playing());
    // Being faded out counts as an end, so the interrupted track also gets an earliest repetition
    // time.
    EXPECT_EQ(music().earliestTimes().count(FieldTemplate), 1);
}

TEST_F(MusicControllerTest, WithoutMusicInBattleTheBattleSignEndsNormalMusicUntilItGoes)
{
    m_Defaults.musicVolumeWithBattlesign = 0;
    ASSERT_NO_FATAL_FAILURE(playFieldMusic());
    EXPECT_EQ(music().voice().distanceModifier(), 100) << "full volume without the battle sign";

    music().setBattleSign(true);
    ASSERT_EQ(music().voice().fadingOutPlayers().size(), 1u);
    tickUntilStopped();
    // Forty ticks of 60 seconds cover 2400 seconds, twice the longest repetition wait of 1200. The
    // silence therefore cannot come from a pause that is still running.
    for (int Tick = 0; Tick < 40; ++Tick) {
        tick(60);
        ASSERT_FALSE(playing()) << "second " << seconds();
    }

    music().setBattleSign(false);
    // The waits have long passed by now, so the usual two ticks are enough to start the track.
    tick();
    tick();
    EXPECT_EQ(playingTemplate(), FieldTemplate);
    EXPECT_EQ(music().voice().distanceModifier(), 100);
}

TEST_F(MusicControllerTest, SwitchingTheMusicOffStopsItAtOnceAndOnAgainTheNextTrackFollowsThePause)
{
    ASSERT_NO_FATAL_FAILURE(playFieldMusic());
    setOption(zarno::config::soundMusicVolume, 0);
    // The player is gone as soon as the option changes, before the next tick.
    EXPECT_FALSE(music().voice().currentPlayer());
    tick();
    tick();
    EXPECT_FALSE(playing());
    setOption(zarno::config::soundMusicVolume, 60);
    // Both waits must be over before the track may return, so the later one decides.
    const qint64 Next = std::max(music().pauseEnd(), music().earliestTimes().value(FieldTemplate));
    tick(Next - seconds());
    tick();
    EXPECT_EQ(playingTemplate(), FieldTemplate);
    EXPECT_EQ(music().voice().volume(), 60);
}
