#include "SoundTestFixtures.h"

#include "sound/playback/TSoundPlayerManager.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"
#include "support/TScopedLoggingRules.h"
#include "support/sound/TSoundFileGenerator.h"

#include <SFML/Audio/SoundSource.hpp>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using testsupport::TSoundFileGenerator;
using zarno::sound::TSoundPlayer;
using zarno::sound::TSoundPlayerManager;

namespace {

// A handle on encoded bytes or a file, which a player streams.
zarno::sound::TPlayableSound streamedSound(
    zarno::sound::TSoundEffectID Id, const zarno::sound::TPlayableSoundData& Stream)
{
    auto pEntry = std::make_shared<zarno::sound::TSoundCacheEntry>();
    pEntry->soundId = Id;
    pEntry->playableData = Stream;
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

// A stream that cannot be opened is a detail of the sound category: off by default, a debug line of the stream's
// sound and source when the logging rules ask for it.
TEST(SoundPlaybackOnTheNullDevice, AStreamThatCannotBeOpenedIsADebugLineOfTheSoundCategory)
{
    QTemporaryDir Directory;
    ASSERT_TRUE(Directory.isValid());
    const QString NoSound = Directory.filePath(QStringLiteral("not-a-sound.ogg"));
    QFile File(NoSound);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("no ogg page here");
    File.close();
    const struct
    {
        const char* name;
        zarno::sound::TPlayableSoundData stream;
        QString expected;
    } Cases[] = {
        { "file", QFileInfo(NoSound), QStringLiteral("Can't load sound stream 7 from \"%1\"").arg(NoSound) },
        { "memory", QByteArray("no ogg page here"), QStringLiteral("Can't load sound stream 7 from memory") },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        for (const bool Enabled : { false, true }) {
            const testsupport::TScopedLoggingRules Rules(Enabled ? QStringLiteral("sound.debug=true") : QString());
            TSoundPlayer Player;
            const testsupport::TLogCapture Log;
            Player.setSound(streamedSound(7, Case.stream));
            Player.loadSound();
            const std::vector<testsupport::TLogCapture::TEntry> Entries = Log.entries();
            if (!Enabled) {
                EXPECT_TRUE(Entries.empty()) << "off unless the rules ask for it";
                continue;
            }
            ASSERT_EQ(Entries.size(), 1u);
            EXPECT_EQ(Entries[0].level, QtDebugMsg);
            EXPECT_EQ(Entries[0].category, QStringLiteral("sound"));
            EXPECT_EQ(Entries[0].text, Case.expected);
            EXPECT_FALSE(Player.isPlaying());
        }
    }
}

TEST(SoundPlaybackOnTheNullDevice, AShortBufferPlaysAndThenStops)
{
    ASSERT_EQ(qgetenv("ALSOFT_DRIVERS"), "null") << "the program's main chooses the null device";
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
