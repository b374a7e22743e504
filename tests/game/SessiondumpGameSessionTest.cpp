/*
 * Tests the session that plays back a recording, from loading it to playing, failing, resetting,
 * pausing and stopping. A fixture joins the session to a manual clock and a fake web server, and
 * leaves initialize and start to the tests, so that they can adjust the description or attach
 * spies in between. Playback moves on when the clock is advanced, the session is updated, a frame
 * is prepared and the event loop runs. Expected values come from the demo recording's constants.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/overlaytexts/TTextStorage.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSession.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>

using sessiondumpgen::TSessiondumpDemo;
using zarno::game::TSessiondumpGameSession;

namespace {

// A replay session on a manual clock, its recording served by the fake web server.
struct TReplaySession
{
    // Without arguments the server answers with a default response and the session has no
    // file-system helper or options, which suits tests that play nothing. The initialisers of the
    // session use pClock and pAppearances, so those members must stay declared before pSession.
    explicit TReplaySession(const testsupport::TFakeHttpResponse& Recording = testsupport::TFakeHttpResponse(),
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper = nullptr,
        std::shared_ptr<zarno::config::TClientOptions> pOptions = nullptr)
        : pClock(std::make_shared<testsupport::TManualClock>())
        , pAppearances(assetgen::TAppearancesFileBuilder::starter().load())
        , pSession(std::make_shared<TSessiondumpGameSession>(std::move(pFileSystemHelper), pAppearances,
              std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances), std::move(pOptions),
              nullptr, nullptr,
              pClock, std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr), nullptr, nullptr,
              nullptr, nullptr))
    {
        // A non-fatal check, because GoogleTest's fatal assertions can't be used in a constructor.
        EXPECT_TRUE(Server.listen());
        Server.setRoute("GET", QStringLiteral("/recordings/demo.session"), Recording);
        pClock->setMilliseconds(1000000);
        // The description is prepared but not yet handed over, so a test can still change it
        // before calling initialize.
        pMetaInfo = std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->SessiondumpDescription.Url = Server.url(QStringLiteral("/recordings/demo.session"));
        // Gives the session the length of the recording up front, before any of it has been
        // downloaded.
        pMetaInfo->SessiondumpDescription.DurationMilliseconds = TSessiondumpDemo::EndTime;
    }

    // Moves the clock 50 ms at a time, as the client's tick and frames would, until Condition holds.
    bool playUntil(const std::function<bool()>& Condition)
    {
        // Measures real time, independent of the manual clock, so a condition that is never met
        // ends the loop after about five seconds. A round takes at least roughly 5 ms, which
        // allows up to about 1000 rounds, or 50 seconds of replay time.
        QElapsedTimer Timer;
        Timer.start();
        while (!Condition()) {
            // Reports the timeout to the caller instead of failing here; the tests wrap the call
            // in ASSERT_TRUE.
            if (Timer.elapsed() > 5000) {
                return false;
            }
            // The clock moves first so that the update and the frame see the same new time.
            pClock->advanceMilliseconds(50);
            pSession->update();
            pSession->onPrepareNextFrameToRender(pClock->currentMilliseconds());
            // The recording arrives over the network, and its data is delivered while events are
            // processed. Without this the loop would advance the clock but receive nothing.
            testsupport::processEventsFor(5);
        }
        return true;
    }

    // Declared first and so destroyed last: the session goes away while the server it downloads
    // from still exists.
    testsupport::TFakeHttpServer Server;
    std::shared_ptr<testsupport::TManualClock> pClock;
    // The starter appearances, over which the demo recording is made.
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<TSessiondumpGameSession> pSession;
    std::shared_ptr<zarno::game::TSessiondumpGameSessionMetaInfo> pMetaInfo;
};

// Serves the demo in pieces of 1000 bytes, 10 ms apart, so the session has to cope with a
// recording that is still arriving. A body of 2500 bytes, for example, would come in three pieces.
testsupport::TFakeHttpResponse demoRecording()
{
    testsupport::TFakeHttpResponse Response;
    Response.body = TSessiondumpDemo::recording();
    Response.chunkBytes = 1000;
    Response.chunkDelayMs = 10;
    return Response;
}

} // namespace

// The description's type is checked in initialize, which must throw before it creates a player.
TEST(SessiondumpGameSession, ALiveDescriptionIsRefused)
{
    TReplaySession Replay;
    try {
        Replay.pSession->initialize(std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>());
        // Reached only if initialize returns normally. A try block is used because the message of
        // the exception is checked as well as its type.
        FAIL() << "a live description was accepted";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    EXPECT_FALSE(Replay.pSession->sessiondumpPlayer());
}

// A replay has the generic and gather-all handlers of every session: its toggles change the client's options, and
// nothing it does leaves the client.
TEST(SessiondumpGameSession, TogglesTakeEffectAndNothingGoesOut)
{
    using zarno::config::TClientOptions;
    // The same options object is given to the session and kept here, so a toggle's effect can be
    // read back directly.
    const auto pOptions = std::make_shared<TClientOptions>();
    // Sound starts out audible, at 60, so that the toggle has a value to change.
    pOptions->setIntOption(zarno::config::soundMasterVolume, 60);
    pOptions->setBoolOption(zarno::config::playerShowName, true);
    pOptions->setBoolOption(zarno::config::creatureShowName, true);
    TReplaySession Replay(testsupport::TFakeHttpResponse(), nullptr, pOptions);
    Replay.pSession->initialize(Replay.pMetaInfo);
    QSignalSpy Sent(Replay.pSession->getProtocolMessageQueue().get(),
        &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    // Sends an action in by the session's router, the same way for every case below.
    const auto publish = [&Replay](std::shared_ptr<zarno::input::IGameAction> pAction) {
        Replay.pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };

    // Pairs a toggle with a function that turns the options it affects into text, so that window
    // state, numbers and flags can be compared alike.
    const struct
    {
        const char* Name;
        int Type;
        std::function<QString(const TClientOptions&)> state;
    } Cases[] = {
        { "fullscreen", zarno::input::GAMEACTION_ToggleFullscreen,
            [](const TClientOptions& Options) { return QString::number(Options.getClientWindowOptions().isBorderless); } },
        { "sound", zarno::input::GAMEACTION_ToggleSound,
            [](const TClientOptions& Options) {
                return QString::number(Options.getIntOption(zarno::config::soundMasterVolume));
            } },
        { "creature bars", zarno::input::GAMEACTION_ToggleCreatureHudsVisible,
            [](const TClientOptions& Options) {
                // Joins both flags into text such as "1 1", so a change in either one shows.
                return QStringLiteral("%1 %2").arg(Options.getBoolOption(zarno::config::playerHudEnabled))
                    .arg(Options.getBoolOption(zarno::config::creatureHudEnabled));
            } },
        { "frame-rate lag indicator", zarno::input::GAMEACTION_ToggleFpsLagIndicator,
            [](const TClientOptions& Options) {
                return QString::number(Options.getBoolOption(zarno::config::showFpsLagIndicator));
            } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The state is compared with itself before and after, so the table needs no expected
        // values and the defaults may change freely.
        const QString Before = Case.state(*pOptions);
        publish(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Case.Type));
        EXPECT_NE(Case.state(*pOptions), Before);
    }
    publish(std::make_shared<zarno::input::gameactions::TGameActionGatherAll>(nullptr, nullptr));
    // Counts over the four toggles and the gather-all action together.
    EXPECT_EQ(Sent.count(), 0);
}

// Follows a full replay: first the state before the start, then the start itself, then playing
// until a recorded step shows in the creature storage.
TEST(SessiondumpGameSession, PlaysTheRecordingThroughItsQueueAndSendsNothing)
{
    TReplaySession Replay(demoRecording());
    Replay.pSession->initialize(Replay.pMetaInfo);
    QSignalSpy Connected(Replay.pSession.get(), &zarno::game::IGameSession::connected);
    QSignalSpy Failed(Replay.pSession.get(), &zarno::game::IGameSession::connectionError);
    const auto pQueue = Replay.pSession->getProtocolMessageQueue();

    // Before the metadata: no frame is prepared, yet the tick arms the step timer.
    Replay.pSession->onPrepareNextFrameToRender(0);
    // The frame call above must have returned without counting a frame or arming the timer; the
    // update below is what arms it.
    EXPECT_EQ(Replay.pSession->getFrameCount(), 0);
    EXPECT_FALSE(Replay.pSession->isStepTimerActive());
    Replay.pSession->update();
    EXPECT_TRUE(Replay.pSession->isStepTimerActive());

    Replay.pSession->start();
    // The connected signal is counted with no event processing in between, so it must be emitted
    // inside start.
    EXPECT_EQ(Connected.count(), 1);
    // The event loop has not run since the start, so the duration must come from the description
    // and not from downloaded data.
    EXPECT_EQ(Replay.pSession->sessiondumpPlayer()->sessiondumpDuration(), TSessiondumpDemo::EndTime);
    // Game code that asks the session for its clock gets the replay's progress clock and not the
    // manual clock passed to the constructor.
    EXPECT_EQ(Replay.pSession->getClockService(), Replay.pSession->progressClockService());

    const auto pCreatures = Replay.pSession->getCreatureStorage();
    ASSERT_TRUE(Replay.playUntil([&] {
        // The creature doesn't exist until its part of the recording has been played, so the
        // condition tests for null before it reads the position.
        const auto pCreature = pCreatures->findCreature(TSessiondumpDemo::CreatureId);
        return pCreature && pCreature->getPosition().x == TSessiondumpDemo::CreatureEndX;
    })) << "the creature did not take its recorded step";
    const auto pPlayer = pCreatures->getPlayer();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->getID(), TSessiondumpDemo::PlayerId);
    // Frames were refused before the start; by now at least one must have been prepared.
    EXPECT_GT(Replay.pSession->getFrameCount(), 0);
    // The replay's world runs on the recorded date.
    EXPECT_EQ(Replay.pSession->getClockService()->currentDateTime().date(),
        QDateTime::fromSecsSinceEpoch(TSessiondumpDemo::metadata().recordingTime).date());

    // Nothing listens for client messages: whatever a handler hands to the queue goes nowhere (there was no
    // connection to break).
    EXPECT_FALSE(QObject::disconnect(pQueue.get(), &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        nullptr, nullptr));
    // The spy has been attached since before the start, so this covers loading and playback.
    EXPECT_EQ(Failed.count(), 0);
}

// A damaged recording must be reported once, and the session must then stay at rest instead of
// reporting it again.
TEST(SessiondumpGameSession, AnUnreadableRecordingEndsAsOneConnectionError)
{
    testsupport::TFakeHttpResponse Damaged;
    Damaged.body = TSessiondumpDemo::corrupt();
    TReplaySession Replay(Damaged);
    Replay.pSession->initialize(Replay.pMetaInfo);
    // Attached before the start, so an error raised early in the download isn't missed.
    QSignalSpy Failed(Replay.pSession.get(), &zarno::game::IGameSession::connectionError);
    Replay.pSession->start();
    // Fatal, since first() below needs at least one recorded signal.
    ASSERT_TRUE(Replay.playUntil([&] { return Failed.count() > 0; }));
    EXPECT_EQ(Failed.first().at(0).toString(), QStringLiteral("Magic byte of sessiondump packet is invalid"));
    // Gives a second error time to appear: events run for another 50 ms and the session gets one
    // more tick. The count must still be one.
    testsupport::processEventsFor(50);
    Replay.pSession->update();
    EXPECT_FALSE(Replay.pSession->isStepTimerActive()) << "a failed replay takes no further steps";
    EXPECT_EQ(Failed.count(), 1);
}

// Fills three storages by hand, asks for a reset and checks what is left. Nothing needs to be
// played, so the session is initialised but not started.
TEST(SessiondumpGameSession, AResetLeapsTimeAheadClosesContainersAndClearsTheChannels)
{
    TReplaySession Replay;
    Replay.pSession->initialize(Replay.pMetaInfo);
    const auto pTexts = Replay.pSession->getTextStorage();
    pTexts->setStatusText(QStringLiteral("a passing note"), Qt::white, false);
    const auto pContainers = Replay.pSession->getContainerStorage();
    // Adds a container with id 3, which the reset must remove.
    pContainers->addOrReplaceContainer(
        std::make_shared<zarno::container::TContainer>(zarno::container::TContainer::TProperties { 3 }));
    const auto pChannels = Replay.pSession->getChatChannelStorage();
    pChannels->openChannelById(40, QStringLiteral("Harbour"), false, {}, {}, QDateTime());
    pChannels->addChannelEntry(QDateTime(), Qt::white, 40, QStringLiteral("a line of the harbour"));
    // Makes sure that there is something to clear. Without these checks the assertions after the
    // reset could pass on a channel that was empty from the beginning.
    ASSERT_TRUE(pChannels->channelById(40));
    ASSERT_GT(pChannels->channelById(40)->entryCount(), 0);

    // The player's own signal is emitted in its place, which tests the session's reaction without
    // a real jump in the recording.
    Q_EMIT Replay.pSession->sessiondumpPlayer()->requestResetOfStorages();
    EXPECT_FALSE(pTexts->isStatusTextVisible());
    EXPECT_FALSE(pContainers->container(3));
    // Containers are removed, but a channel stays open and loses just its entries; hence the fatal
    // check for its existence before the count.
    ASSERT_TRUE(pChannels->channelById(40));
    EXPECT_EQ(pChannels->channelById(40)->entryCount(), 0);
}

// Changes the configuration of a replayed character, stops the session and checks that no file was
// written for it.
TEST(SessiondumpGameSession, StopStandsTheWorldStillAndSavesNoConfiguration)
{
    // Declared before the session so that the directory outlives it.
    testsupport::TTemporaryBaseDirectory Base;
    TReplaySession Replay(demoRecording(),
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    // Must be set before initialize. The number serves as the character id, which the
    // configuration manager reports after the start.
    Replay.pMetaInfo->SessiondumpDescription.Number = 4711;
    Replay.pSession->initialize(Replay.pMetaInfo);
    Replay.pSession->start();
    const auto pManager = Replay.pSession->getCharacterConfigurationManager();
    EXPECT_EQ(pManager->currentCharacterId(), 4711u);
    // Leaves an unsaved change behind, so a stop that saved would have something to write.
    pManager->getActionBarOptions()->setFirstVisibleButtonId(3, 17);

    Replay.pSession->stop();
    // At speed zero the replay's time no longer moves on.
    EXPECT_EQ(Replay.pSession->progressClockService()->speed(), 0.0);
    // The listing is also empty if the directory was never created, so both outcomes count as
    // nothing saved.
    EXPECT_TRUE(QDir(Base.filePath("characterdata/4711")).entryList(QDir::Files).isEmpty());
}

// A recording without a character (a tutorial) reads no one's configuration, yet the views that wait for the load
// hear of it.
TEST(SessiondumpGameSession, WithoutACharacterTheConfigurationStillCountsAsLoaded)
{
    TReplaySession Replay(demoRecording());
    // Zero stands for no character and must give the character id 0 below, in contrast to 4711 in
    // the previous test.
    Replay.pMetaInfo->SessiondumpDescription.Number = 0;
    Replay.pSession->initialize(Replay.pMetaInfo);
    const auto pManager = Replay.pSession->getCharacterConfigurationManager();
    // Attached before start, which must announce the load once although there is no character.
    QSignalSpy Loaded(pManager.get(), &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    Replay.pSession->start();
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(pManager->isConfigurationLoaded());
    EXPECT_EQ(pManager->currentCharacterId(), 0u);
}

// Both actions take the route of any other game action, and the session must pass them on to its
// player. start is not called: the connection exists once initialize has returned.
TEST(SessiondumpGameSession, PauseAndResumeReachThePlayerThroughTheSessionsRouter)
{
    TReplaySession Replay;
    Replay.pSession->initialize(Replay.pMetaInfo);
    const auto pPlayer = Replay.pSession->sessiondumpPlayer();
    // Resuming comes first so that the player is processing when the pause arrives; the pause is
    // then seen as a change from a running state.
    Replay.pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ResumeSessiondump));
    EXPECT_TRUE(pPlayer->isProcessing());
    Replay.pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_PauseSessiondump));
    EXPECT_TRUE(pPlayer->isProcessingPaused());
}
