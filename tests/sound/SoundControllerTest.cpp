/*
 * Drives the sound controller through game actions, batches of effect sounds, ambience calls and
 * game sessions, and checks which players it takes and with what volume modifiers. All tests share
 * one generated catalogue whose files have arrived and been prepared before the test body runs.
 * Interface sounds are queued and start only when the event loop runs, so those tests wait for the
 * queue to empty, whereas playEffectSounds() has its players in place when it returns. Stopped
 * players stay in their lists until the next update(), which is why some checks come before that
 * call and some after it.
 */
#include "SoundControllerFixture.h"

#include "creatures/TCreature.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/TPlayerData.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "protobuf/sounds_common.pb.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerCombatSound.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundPlayer.h"
#include "sound/triggers/TGameSessionSoundProvider.h"
#include "effects/TSoundStorage.h"
#include "support/EventLoop.h"
#include "support/TScopedLoggingRules.h"
#include "support/TIdleGameSession.h"
#include "support/TLogCapture.h"
#include "support/sound/TSoundCatalogueBuilder.h"


using zarno::sound::TEffectSoundEntry;
using zarno::sound::TNumericSound;
using zarno::worldmap::TWorldMapCoordinate;
namespace proto = zarno::protobuf::sound;

namespace {

constexpr int FirstBatchEffect = 100;
// Five more than the 20 effects that one summary line lists, which the test with every player busy
// depends on.
constexpr int BatchEffects = 25;

// Interface effects 1 to 3 all play sound 1, at 40 %, 80 % (pitch 1.5) and 80 % (pitch 2); event effects 10 to 13
// play sounds 10 to 13; event effects 100 to 124 play sounds 100 to 124; stream 1 loops sound 50, object stream 1
// loops sound 51 from one object on.
QByteArray controllerCatalogue()
{
    testsupport::TSoundCatalogueBuilder Builder;
    Builder.sound(1, "click.wav").sound(50, "wind.wav").sound(51, "fountain.wav");
    // Both ends of the range are equal, so a draw from it can only give 0.4, which the player
    // shows as 40.
    Builder.simpleEffect(1, proto::NUMERIC_SOUND_TYPE_UI, 1, std::nullopt, std::make_pair(0.4F, 0.4F));
    Builder.simpleEffect(2, proto::NUMERIC_SOUND_TYPE_UI, 1, std::make_pair(1.5F, 1.5F), std::make_pair(0.8F, 0.8F));
    Builder.simpleEffect(3, proto::NUMERIC_SOUND_TYPE_UI, 1, std::make_pair(2.0F, 2.0F), std::make_pair(0.8F, 0.8F));
    // Each of these effects has a sound of its own, so two different ones in a batch are not
    // merged as the same sound.
    for (quint32 Id = 10; Id <= 13; ++Id) {
        Builder.sound(Id, QStringLiteral("hit-%1.wav").arg(Id)).simpleEffect(Id, proto::NUMERIC_SOUND_TYPE_EVENT, Id);
    }
    for (quint32 Id = FirstBatchEffect; Id < FirstBatchEffect + BatchEffects; ++Id) {
        Builder.sound(Id, QStringLiteral("batch-%1.wav").arg(Id)).simpleEffect(Id, proto::NUMERIC_SOUND_TYPE_EVENT, Id);
    }
    Builder.ambienceStream(1, 50, {});
    Builder.objectStream(1, { 40 }, { { 1, 51 } });
    return Builder.bytes();
}

std::shared_ptr<zarno::input::IGameAction> soundTrigger(const zarno::sound::TSoundTriggerData& Data)
{
    return std::make_shared<zarno::input::TGameActionSoundTrigger>(Data);
}

TEffectSoundEntry effectAt(quint16 Effect, TWorldMapCoordinate Position)
{
    TEffectSoundEntry Entry;
    Entry.soundEffectId = Effect;
    Entry.position = Position;
    return Entry;
}

// A started player may still be waiting, so both states count as going on; asking for isPlaying()
// alone would make a check depend on timing.
bool waitsOrPlays(const zarno::sound::TSoundPlayer& Player)
{
    return Player.isWaitingToPlay() || Player.isPlaying();
}

// A session with the parts the sound controller follows.
class TSoundSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override
    {
        return pProvider;
    }
    std::shared_ptr<zarno::sound::TObjectSoundController> getObjectSoundController() const override
    {
        return pObjectSounds;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }

    // Declared before pProvider, which is built from it. A test puts effects in here and can tell
    // that they were taken when soundsToPlay() is empty.
    std::shared_ptr<zarno::sound::TSoundStorage> pStorage = std::make_shared<zarno::sound::TSoundStorage>(100);
    std::shared_ptr<zarno::sound::TGameSessionSoundProvider> pProvider
        = std::make_shared<zarno::sound::TGameSessionSoundProvider>(pStorage);
    // Made without collaborators, since the test emits this object's signal by hand.
    std::shared_ptr<zarno::sound::TObjectSoundController> pObjectSounds
        = std::make_shared<zarno::sound::TObjectSoundController>(nullptr, nullptr);
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    // Null until a test sets it, and getPlayerCreature() then returns an empty weak pointer, as
    // for a session whose player is not known yet.
    std::shared_ptr<zarno::creatures::TCreature> pPlayer;
};

class SoundControllerTest : public soundtest::SoundControllerFixture
{
protected:
    // The base constructor has already loaded the catalogue, so the files that arrive here belong
    // to known records. The names and id ranges must match those in controllerCatalogue().
    SoundControllerTest()
        : SoundControllerFixture(controllerCatalogue())
    {
        for (const char* pName : { "click.wav", "wind.wav", "fountain.wav" }) {
            arrive(QString::fromLatin1(pName));
        }
        for (int Id = 10; Id <= 13; ++Id) {
            arrive(QStringLiteral("hit-%1.wav").arg(Id));
        }
        for (int Id = FirstBatchEffect; Id < FirstBatchEffect + BatchEffects; ++Id) {
            arrive(QStringLiteral("batch-%1.wav").arg(Id));
        }
        // One wait covers all the files. Without it a test could ask for a sound that is still
        // being prepared.
        waitForStoredSounds();
    }
};

} // namespace

TEST_F(SoundControllerTest, InterfaceSoundsOfOnePassPlayOnceAtTheLoudestFirstAskedFor)
{
    auto& Controller = controller();
    // No event loop runs between the three calls, so they belong to one pass. They share sound 1
    // and therefore one queue entry: effect 2 at 80 replaces effect 1 at 40, and effect 3, just as
    // loud, does not replace effect 2.
    for (quint16 Effect : { 1, 2, 3 }) {
        Controller.handleGameAction(soundTrigger(TNumericSound { Effect, nullptr, 0 }));
    }
    EXPECT_EQ(Controller.queuedSounds().size(), 1);
    EXPECT_EQ(m_pPool->countFreePlayers(), 64) << "nothing plays before the pass ends";

    ASSERT_TRUE(testsupport::waitUntil([&] { return Controller.queuedSounds().empty(); }));
    ASSERT_EQ(Controller.singleShotPlayers().size(), 1u);
    const auto& Player = Controller.singleShotPlayers().front().player();
    EXPECT_EQ(Player.volumeModifiers().randomVolume, 80);
    EXPECT_EQ(Player.volumeModifiers().volume, 100);
    // Effects 2 and 3 are equally loud, so only the pitch tells which one was kept: 1.5 is effect
    // 2, 2.0 would be effect 3.
    EXPECT_FLOAT_EQ(Player.pitch(), 1.5F);
    EXPECT_EQ(m_pPool->countFreePlayers(), 63);
}

TEST_F(SoundControllerTest, ActionsOtherThanTheSoundTriggerChangeNothing)
{
    auto& Controller = controller();
    for (const int Type : { 0, 297, 299, 196 }) {
        Controller.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
    }
    // Queued sounds start from the event loop, so it has to run for a while before empty lists
    // prove anything.
    testsupport::processEventsFor(10);
    EXPECT_TRUE(Controller.queuedSounds().empty());
    EXPECT_TRUE(Controller.singleShotPlayers().empty());
    EXPECT_FALSE(Controller.backgroundVisible());
    EXPECT_EQ(m_pPool->countFreePlayers(), 64);
}

// The player stands at (100, 100, 7); one floor counts as three fields.
TEST_F(SoundControllerTest, EffectSoundsAreQuieterByTenPerFieldAndStillPlayWhenSilent)
{
    auto& Combat = controller().combatSound();
    Combat.setPlayerPosition({ 100, 100, 7 });
    // The expected value is 100 less 10 per field, not below 0. The diagonal row is 4 fields off
    // on both axes and still gives 60, so the larger axis counts and not the sum. The last row
    // adds 3 for the floor to 1 for the field, which makes 4 and again 60. Eleven fields would
    // give -10 and stay at 0.
    const struct
    {
        const char* name;
        TWorldMapCoordinate position;
        quint8 distance;
    } Rows[] = {
        { "at the player", { 100, 100, 7 }, 100 },
        { "four fields east", { 104, 100, 7 }, 60 },
        { "four fields diagonally", { 96, 104, 7 }, 60 },
        { "eleven fields away", { 100, 89, 7 }, 0 },
        { "one floor up and one field away", { 101, 100, 6 }, 60 },
    };
    for (const auto& Row : Rows) {
        // Players of earlier rows are still held, so the count is compared with the one before the
        // call. The same effect gets a new player each time because merging works only within one
        // batch.
        const std::size_t Before = Combat.singleShotPlayers().size();
        Combat.playEffectSounds({ effectAt(10, Row.position) });
        ASSERT_EQ(Combat.singleShotPlayers().size(), Before + 1) << Row.name;
        EXPECT_EQ(Combat.singleShotPlayers().back().player().volumeModifiers().distance, Row.distance) << Row.name;
    }
}

TEST_F(SoundControllerTest, EffectsOfOneBatchWithTheSameSoundPlayOnceTheLoudestKept)
{
    auto& Combat = controller().combatSound();
    Combat.setPlayerPosition({ 100, 100, 7 });
    // Effect 11 is heard at 50, 90 and 70. The loudest stands in the middle, so keeping simply the
    // first or the last entry would fail the test.
    Combat.playEffectSounds({ effectAt(11, { 105, 100, 7 }), effectAt(11, { 101, 100, 7 }),
        effectAt(11, { 103, 100, 7 }), effectAt(12, { 100, 100, 7 }) });
    ASSERT_EQ(Combat.singleShotPlayers().size(), 2u);
    // The players follow the order in which the effects first appear in the batch, not their
    // loudness: effect 11 with 90 comes before effect 12 with 100.
    EXPECT_EQ(Combat.singleShotPlayers()[0].player().volumeModifiers().distance, 90);
    EXPECT_EQ(Combat.singleShotPlayers()[1].player().volumeModifiers().distance, 100);
}

TEST_F(SoundControllerTest, ABatchWithEveryPlayerBusyIsSummedUpForTwentyAndReportedOneByOneBeyond)
{
    auto& Combat = controller().combatSound();
    std::vector<zarno::sound::TSoundPlayerToken> Busy;
    // Empties the pool until acquirePlayer() has nothing more to give. The tokens stay in Busy so
    // that all 64 players are still taken when the batch is played.
    while (auto Token = m_pPool->acquirePlayer()) {
        Busy.push_back(std::move(*Token));
    }
    ASSERT_EQ(Busy.size(), 64u);
    std::vector<TEffectSoundEntry> Batch;
    QStringList Listed;
    for (int Effect = FirstBatchEffect; Effect < FirstBatchEffect + BatchEffects; ++Effect) {
        Batch.push_back(effectAt(quint16(Effect), { 0, 0, 7 }));
        // Effects 100 to 119 belong in the summary; the other 25 - 20 = 5 are expected with a line
        // each.
        if (Listed.size() < 20) {
            Listed.append(QString::number(Effect));
        }
    }

    testsupport::TLogCapture Log;
    {
        // The debug lines are switched on only for this call. Log lives outside the block, so what
        // it captured can still be read afterwards.
        const testsupport::TScopedLoggingRules DebugLines(QStringLiteral("sound.debug=true"));
        Combat.playEffectSounds(Batch);
    }

    EXPECT_TRUE(Combat.singleShotPlayers().empty());
    const QString Summary
        = QStringLiteral("Could not play 20 numeric sound effects because no player was available (%1)")
              .arg(Listed.join(QStringLiteral(", ")));
    // The filter looks for the whole text with its list of ids, so this also checks that the ids
    // are listed in batch order.
    EXPECT_EQ(Log.messages().filter(Summary).size(), 1) << Log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        Log.messages().filter(QStringLiteral("Could not get free player for single shot sound effect")).size(), 5);
}

TEST_F(SoundControllerTest, TheStartScreenBackgroundSilencesTheWorldButNotTheInterface)
{
    auto& Controller = controller();
    // Gives the controller's clock its first time; the update(1100) further down is the next step
    // it sees.
    Controller.update(1000);
    // Four kinds of sound are set going first: a looping stream, an object stream, a combat effect
    // and an interface effect. The assertions on them matter, because a source that never started
    // would make the checks for silence pass without testing anything.
    Controller.ambienceStream().setRequestedStream(1);
    Controller.ambienceStream().startAmbienceStream(true);
    ASSERT_NE(Controller.ambienceStream().loopingVoice(), nullptr);
    // The second argument is the object count; 2 reaches the threshold of one object that the
    // catalogue sets for sound 51.
    Controller.onAmbienceObjectStreamCountChanged(1, 2, 3);
    ASSERT_EQ(Controller.ambienceObjectSound().entries().size(), 1u);
    Controller.combatSound().playEffectSounds({ effectAt(10, { 0, 0, 7 }) });
    Controller.handleGameAction(soundTrigger(TNumericSound { 2, nullptr, 0 }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Controller.queuedSounds().empty(); }));
    ASSERT_EQ(Controller.singleShotPlayers().size(), 1u);
    ASSERT_EQ(Controller.combatSound().singleShotPlayers().size(), 1u);

    // The change must take effect within this call, since the checks after it run neither the
    // event loop nor update().
    Controller.handleGameAction(soundTrigger(zarno::sound::TGameWindowState { true }));
    EXPECT_TRUE(Controller.backgroundVisible());
    EXPECT_EQ(Controller.ambienceStream().loopingVoice(), nullptr);
    EXPECT_EQ(Controller.ambienceStream().requestedStream(), 0);
    // The looping voice is not destroyed at once but moved to the retired ones, where it stays
    // until the next update(). Fade 0 on its players keeps it from being heard meanwhile.
    ASSERT_EQ(Controller.ambienceStream().retiredVoices().size(), 1u);
    for (const auto& Fading : Controller.ambienceStream().retiredVoices().front()->fadingOutPlayers()) {
        EXPECT_EQ(Fading.token->volumeModifiers().fade, 0) << "the stream stops at once";
    }
    EXPECT_TRUE(Controller.ambienceObjectSound().entries().empty());
    // The combat player has stopped but is still in the list, so front() is valid here.
    EXPECT_FALSE(waitsOrPlays(Controller.combatSound().singleShotPlayers().front().player()));
    EXPECT_TRUE(waitsOrPlays(Controller.singleShotPlayers().front().player())) << "the interface keeps playing";

    // Stopping and clearing away are two steps: this update drops the stopped combat player and
    // the retired voice, while the interface player stays.
    Controller.update(1100);
    EXPECT_TRUE(Controller.combatSound().singleShotPlayers().empty()) << "stopped players go back to the pool";
    EXPECT_TRUE(Controller.ambienceStream().retiredVoices().empty());
    EXPECT_EQ(Controller.singleShotPlayers().size(), 1u);
}

// A new primary session replaces the old one's connections; the battle sign, the player's place and the object
// counts are followed also when the player is known at the hand-over.
TEST_F(SoundControllerTest, ANewSessionIsFollowedAndTheOldOneIsLetGo)
{
    auto& Controller = controller();
    auto pOld = std::make_shared<TSoundSession>();
    // The first session is set only so that there are connections for the second one to replace.
    Controller.setGameSession(pOld);

    auto pNew = std::make_shared<TSoundSession>();
    // Player, position and fighting state are set before the hand-over, so no later signal
    // announces them. The controller has to read them from the session inside setGameSession(),
    // and the two checks after that call run without the event loop.
    pNew->pPlayer = std::make_shared<zarno::creatures::TCreature>(1);
    pNew->pPlayer->setPosition({ 200, 300, 7 });
    pNew->pPlayerData->setPlayerStates({ 3, zarno::game::TPlayerData::PLAYER_STATE_FIGHTING });
    Controller.setGameSession(pNew);
    EXPECT_TRUE(Controller.music().battleSign());
    EXPECT_EQ(Controller.combatSound().playerPosition(), TWorldMapCoordinate(200, 300, 7));

    // The old session is still alive and speaks up after the hand-over. Its effect must stay in
    // the storage, as an emptied storage would mean that the controller had taken it.
    pOld->pStorage->setSoundsToPlay({ effectAt(10, { 200, 300, 7 }) }, 0);
    Q_EMIT pOld->pObjectSounds->ambienceObjectStreamCountChanged(1, 4, 2);
    testsupport::processEventsFor(10);
    EXPECT_EQ(pOld->pStorage->soundsToPlay().size(), 1u) << "the old session's effects are not taken";
    EXPECT_TRUE(Controller.ambienceObjectSound().entries().empty());

    // Effect 10 is two fields from the player at (200, 300, 7), so it plays at 100 - 20 = 80.
    pNew->pStorage->setSoundsToPlay({ effectAt(10, { 202, 300, 7 }), effectAt(11, { 200, 300, 7 }) }, 0);
    Q_EMIT pNew->pObjectSounds->ambienceObjectStreamCountChanged(1, 4, 2);
    // The effects are taken from the storage on the event loop. Their players are expected as soon
    // as the storage is empty, so taking and playing belong to the same step.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pNew->pStorage->soundsToPlay().empty(); }));
    ASSERT_EQ(Controller.combatSound().singleShotPlayers().size(), 2u);
    EXPECT_EQ(Controller.combatSound().singleShotPlayers()[0].player().volumeModifiers().distance, 80);
    ASSERT_EQ(Controller.ambienceObjectSound().entries().count(1), 1u);
    EXPECT_EQ(Controller.ambienceObjectSound().entries().at(1).count, 4u);

    pNew->pPlayer->setPosition({ 210, 300, 7 });
    // A later move reaches the controller through the event loop, unlike the position read at the
    // hand-over, so the test has to wait for it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return Controller.combatSound().playerPosition() == TWorldMapCoordinate(210, 300, 7); }));
    pNew->pPlayerData->setPlayerStates({});
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Controller.music().battleSign(); }));

    // Null is a valid argument and leaves the controller without a session.
    Controller.setGameSession(nullptr);
    EXPECT_EQ(Controller.gameSession(), nullptr);
}
