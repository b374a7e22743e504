/*
 * Plays a tutorial recording through a TTutorialSessiondumpGameSession against a fake web server
 * and checks how the hints document steers it. The fixture serves the recording, the hints and the
 * progress address, and prepares the meta info; a test that needs other conditions changes these
 * before initialize, which waits for the hints. After start the replay moves only as playUntil
 * advances the manual clock, while the event loop runs so that requests can complete. The
 * session's signals, its player and the recorded tutorial mode changes show the outcome.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "creatures/TCreature.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "game/session/TTutorialSessiondumpGameSession.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <limits>
#include <vector>

using sessiondumpgen::TSessiondumpDemo;
using zarno::game::TTutorialSessiondumpGameSession;

namespace {

// The keys under "actions" are replay times. At 600 the replay waits for button 4 on bar 1 to be
// triggered, and at 700 it reports the end of the tutorial. The first test relies on these
// numbers, so they have to change together.
const char* const TutorialSessionHints = R"({
    "outfit": {"male": {"id": 130, "head": 10, "torso": 20, "legs": 30, "detail": 40, "addons": 1},
               "female": {"id": 131, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0}},
    "actions": {"600": [{"type": "CONDITION", "conditiontype": "ACTION_BUTTON_TRIGGERED",
                          "conditiondata": {"actionbarid": 1, "actionbuttonid": 4}}],
                "700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]}})";

// A tutorial on a manual clock: the recording and its hints come from the fake web server, progress goes to it.
struct TTutorialReplay
{
    // Collaborators that these tests do not supply are null. The appearances are real, since the
    // tutorial's outfit is turned into an outfit instance.
    explicit TTutorialReplay(const testsupport::TFakeHttpResponse& Hints)
        : pClock(std::make_shared<testsupport::TManualClock>())
        , pAppearances(assetgen::TAppearancesFileBuilder::starter().load())
        , pSession(std::make_shared<TTutorialSessiondumpGameSession>(nullptr, pAppearances,
              std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances), nullptr, nullptr, nullptr,
              pClock, std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr), nullptr, nullptr,
              nullptr, nullptr))
    {
        // ASSERT macros return from the function and so cannot stand in a constructor. A failed
        // listen is therefore reported while construction goes on.
        EXPECT_TRUE(Server.listen());
        testsupport::TFakeHttpResponse Recording;
        Recording.body = TSessiondumpDemo::recording();
        Server.setRoute("GET", QStringLiteral("/recordings/first.session"), Recording);
        Server.setRoute("GET", QStringLiteral("/recordings/first-hints.json"), Hints);
        Server.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());
        // Replay time is not the clock's reading: the clock starts at 1000000, while the tests
        // expect progress values such as 600, counted from the start of the replay.
        pClock->setMilliseconds(1000000);
        pMetaInfo = std::make_shared<zarno::game::TTutorialSessiondumpGameSessionMetaInfo>();
        pMetaInfo->SessiondumpDescription.Url = Server.url(QStringLiteral("/recordings/first.session"));
        pMetaInfo->SessiondumpDescription.HintsUrl = Server.url(QStringLiteral("/recordings/first-hints.json"));
        pMetaInfo->SessiondumpDescription.DurationMilliseconds = TSessiondumpDemo::EndTime;
        pMetaInfo->SessiondumpDescription.Number = 77;
        pMetaInfo->CharacterName = QStringLiteral("Brisa Tallow");
        pMetaInfo->IsMale = true;
        pMetaInfo->TutorialProgressUrl = Server.url(QStringLiteral("/tutorial/progress"));
        pMetaInfo->ClientSessionId = QStringLiteral("run-3f9a");
        // Upper limit for the wait inside initialize. Tests that need a quick timeout lower it
        // before they call initialize.
        pMetaInfo->HintsDownloadTimeoutMilliseconds = 2000;
        QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
            &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Receiver,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                // The router publishes other actions too; for those the cast gives null and they
                // are skipped. ModeChanges thus holds just the mode switches, in order, so
                // comparing the whole vector checks their values and their number at once.
                if (const auto* pMode
                    = dynamic_cast<const zarno::input::TGameActionChangeTutorialModeEnabled*>(pAction.get()))
                    ModeChanges.push_back(pMode->enabled());
            });
    }

    // Each step moves the clock by 50 ms, updates the session, prepares a frame and then lets
    // pending events run, so that replies from the fake server arrive. The default of 200 steps
    // covers 10000 ms of clock time. The condition is checked before each step and once more after
    // the loop, so one met by the very last step still counts. A condition that is always false
    // runs exactly the given number of steps.
    bool playUntil(const std::function<bool()>& Condition, int Steps = 200)
    {
        for (int Step = 0; Step < Steps && !Condition(); ++Step) {
            pClock->advanceMilliseconds(50);
            pSession->update();
            pSession->onPrepareNextFrameToRender(pClock->currentMilliseconds());
            testsupport::processEventsFor(5);
        }
        return Condition();
    }

    testsupport::TFakeHttpServer Server;
    // Members are initialized in the order of their declaration, so pClock and pAppearances must
    // stay ahead of pSession, whose construction uses both.
    std::shared_ptr<testsupport::TManualClock> pClock;
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<TTutorialSessiondumpGameSession> pSession;
    std::shared_ptr<zarno::game::TTutorialSessiondumpGameSessionMetaInfo> pMetaInfo;
    // Context object of the connection made in the constructor. Being declared after pSession it
    // is destroyed before it, which cuts the connection, so a signal sent while the session is
    // torn down cannot reach the lambda and the destroyed ModeChanges.
    QObject Receiver;
    std::vector<bool> ModeChanges;
};

// The delay holds the reply back on the server's side; a delay longer than the download limit is
// how a test provokes a timeout.
testsupport::TFakeHttpResponse hintsResponse(const QByteArray& Body, int Status = 200, int DelayMs = 0)
{
    testsupport::TFakeHttpResponse Response;
    Response.body = Body;
    Response.status = Status;
    Response.delayMs = DelayMs;
    return Response;
}

} // namespace

TEST(TutorialSessiondumpGameSession, HoldsAtTheConditionUntilThePlayerActsAndSwitchesTutorialModeOnce)
{
    TTutorialReplay Tutorial(hintsResponse(TutorialSessionHints));
    Tutorial.pSession->initialize(Tutorial.pMetaInfo);
    ASSERT_TRUE(Tutorial.pSession->hintsLoaded());
    QSignalSpy Disconnected(Tutorial.pSession.get(), &zarno::game::IGameSession::disconnected);
    Tutorial.pSession->start();
    // Nothing has been played yet, so start itself switches tutorial mode on.
    EXPECT_EQ(Tutorial.ModeChanges, (std::vector<bool> { true }));
    const auto pPlayer = Tutorial.pSession->sessiondumpPlayer();

    // The replay runs up to the condition and stays there, however long the player waits.
    ASSERT_TRUE(Tutorial.playUntil([&] { return pPlayer->currentProgressTime() >= 600; }));
    // Forty steps add 2000 ms of clock time. Without the hold, progress would pass 600 and reach
    // the tutorial's end at 700.
    Tutorial.playUntil([] { return false; }, 40);
    EXPECT_EQ(pPlayer->currentProgressTime(), 600);
    EXPECT_EQ(pPlayer->processingStopTime(), 600);
    EXPECT_EQ(Disconnected.count(), 0);
    // The progress report belongs to time 700, beyond the stop, so nothing may have been posted so
    // far.
    EXPECT_EQ(Tutorial.Server.requestCount("/tutorial/progress"), 0);

    // The player's name and the tutorial's outfit are put on the player at every basic player data message.
    const auto pCreature = Tutorial.pSession->getPlayerCreature().lock();
    ASSERT_TRUE(pCreature);
    pCreature->setName(QStringLiteral("recorded name"));
    const auto pQueue = Tutorial.pSession->getProtocolMessageQueue();
    // In the second round the name is already right, so the changed outfit instance is what shows
    // that the message was handled again.
    for (int Round = 0; Round < 2; ++Round) {
        const auto pOutfitBefore = pCreature->getOutfitInstance();
        Q_EMIT pQueue->receivedPlayerDataBasicMessage(zarno::protobuf::protocol::GameserverMessagePlayerDataBasic());
        EXPECT_EQ(pCreature->getName(), QStringLiteral("Brisa Tallow"));
        ASSERT_TRUE(pCreature->getOutfitInstance());
        EXPECT_NE(pCreature->getOutfitInstance(), pOutfitBefore);
    }

    // Bar 1 and button 4 match the data of the condition at 600. The action goes through the
    // internal router and releases the replay, which then runs past 700 to its end.
    Tutorial.pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 4));
    ASSERT_TRUE(Tutorial.playUntil([&] { return Disconnected.count() > 0; }));
    // The three requests are the hints, the recording and the progress report. The report may
    // still be on its way when the session announces its end, so it has to be waited for before it
    // is counted.
    EXPECT_TRUE(Tutorial.Server.waitForRequests(3));
    EXPECT_EQ(Tutorial.Server.requestCount("/tutorial/progress"), 1);
    EXPECT_EQ(Disconnected.count(), 1);
    EXPECT_EQ(Tutorial.ModeChanges, (std::vector<bool> { true, false }));
}

// However the recording fails, the tutorial ends with it: tutorial mode goes off exactly once, so that the live game
// that follows gets neither the tutorial's overlay nor its options.
TEST(TutorialSessiondumpGameSession, ARecordingThatFailsEndsTutorialModeOnce)
{
    // The limit of 1024 * 1024 bytes leaves the first two rows to fail for their own reasons, a
    // refused request and damaged data. The last row serves a good recording that is longer than
    // 64 bytes, so only its size can make it fail.
    const struct
    {
        const char* name;
        int status;
        QByteArray body;
        qint64 maximumBytes;
    } Cases[] = {
        { "not found", 404, QByteArray("no such recording"), 1024 * 1024 },
        { "damaged while it plays", 200, TSessiondumpDemo::corrupt(), 1024 * 1024 },
        { "over its size limit", 200, TSessiondumpDemo::recording(), 64 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TTutorialReplay Tutorial(hintsResponse(TutorialSessionHints));
        testsupport::TFakeHttpResponse Recording;
        Recording.status = Case.status;
        Recording.body = Case.body;
        // This replaces the route set by the fixture. Like the size limit below, it is in place
        // before initialize, so the session never meets the intact recording or the default limit.
        Tutorial.Server.setRoute("GET", QStringLiteral("/recordings/first.session"), Recording);
        Tutorial.pMetaInfo->MaximumSessiondumpBytes = Case.maximumBytes;
        Tutorial.pSession->initialize(Tutorial.pMetaInfo);
        // Attached before start, so that an error raised while starting is counted as well.
        QSignalSpy Failed(Tutorial.pSession.get(), &zarno::game::IGameSession::connectionError);
        Tutorial.pSession->start();
        ASSERT_TRUE(Tutorial.playUntil([&] { return Failed.count() > 0; }));
        // Ten more steps give a second error or another mode switch the chance to show up before
        // the counts are checked.
        Tutorial.playUntil([] { return false; }, 10);
        EXPECT_EQ(Failed.count(), 1);
        EXPECT_EQ(Tutorial.ModeChanges, (std::vector<bool> { true, false }));
    }
}

TEST(TutorialSessiondumpGameSession, AFaultyHintsDocumentLeavesATutorialWithoutHints)
{
    // The loaded flag says whether the document was accepted, not whether it holds hints: the last
    // row is a valid document with no actions, so it counts as loaded and still yields none. The
    // slow row answers after 3000 ms against the limit of 200 ms set in the loop.
    const struct
    {
        const char* name;
        testsupport::TFakeHttpResponse hints;
        bool loaded;
    } Cases[] = {
        { "wrong types", hintsResponse(R"({"outfit": {"male": {}, "female": {}}, "actions": []})"), false },
        { "no JSON", hintsResponse("<html>not here</html>"), false },
        { "failing", hintsResponse("", 503), false },
        { "slow", hintsResponse(TutorialSessionHints, 200, 3000), false },
        { "empty actions",
            hintsResponse(R"({"outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                "female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}}, "actions": {}})"),
            true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TTutorialReplay Tutorial(Case.hints);
        Tutorial.pMetaInfo->HintsDownloadTimeoutMilliseconds = 200;
        // Capturing begins before initialize, because that is where the document is read and a
        // complaint about it would be logged.
        testsupport::TLogCapture Log;
        Tutorial.pSession->initialize(Tutorial.pMetaInfo);
        EXPECT_EQ(Tutorial.pSession->hintsLoaded(), Case.loaded);
        // A refused document still leaves a hints object, one without entries. The check is an
        // ASSERT because the next line dereferences the pointer.
        ASSERT_TRUE(Tutorial.pSession->hints());
        EXPECT_TRUE(Tutorial.pSession->hints()->hints().empty());
        // The document's own words stay out of the log.
        EXPECT_FALSE(Log.messages().join('\n').contains(QStringLiteral("not here")));
        QSignalSpy Disconnected(Tutorial.pSession.get(), &zarno::game::IGameSession::disconnected);
        Tutorial.pSession->start();
        EXPECT_TRUE(Tutorial.playUntil([&] { return Disconnected.count() > 0; }));
        // The largest qint64 stands for no stop at all. Where a condition is waiting, as in the
        // first test, this value is its time, 600.
        EXPECT_EQ(Tutorial.pSession->sessiondumpPlayer()->processingStopTime(), std::numeric_limits<qint64>::max());
    }
}

// The hints address comes from a web service: a local file behind it is never read, however good its document.
TEST(TutorialSessiondumpGameSession, AHintsAddressOtherThanHttpIsNotRead)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    QFile Hints(Folder.filePath(QStringLiteral("first-hints.json")));
    ASSERT_TRUE(Hints.open(QIODevice::WriteOnly));
    Hints.write(TutorialSessionHints);
    // Closing writes the buffered text out, so a session that did read the file would find the
    // whole document. It is the same document that loads over HTTP in the first test, which leaves
    // the address as the only reason for refusing it.
    Hints.close();
    TTutorialReplay Tutorial(hintsResponse(TutorialSessionHints));
    Tutorial.pMetaInfo->SessiondumpDescription.HintsUrl = QUrl::fromLocalFile(Hints.fileName());
    Tutorial.pSession->initialize(Tutorial.pMetaInfo);
    EXPECT_FALSE(Tutorial.pSession->hintsLoaded());
    EXPECT_TRUE(Tutorial.pSession->hints()->hints().empty());
}

TEST(TutorialSessiondumpGameSession, AStopDuringASlowHintsDownloadAbandonsTheStart)
{
    TTutorialReplay Tutorial(hintsResponse(TutorialSessionHints, 200, 3000));
    // The call below goes through the raw pointer, so the test itself holds no reference to the
    // session once the timer's callback has reset pSession. The weak pointer then tells whether
    // the session is really gone.
    std::weak_ptr<TTutorialSessiondumpGameSession> pWeak = Tutorial.pSession;
    TTutorialSessiondumpGameSession* pRaw = Tutorial.pSession.get();
    // The window closes while the document is on its way: the client stops the session and lets it go.
    QTimer::singleShot(50, [&Tutorial]() {
        // This runs inside initialize, whose wait for the hints processes events. The stop has to
        // come before the reset, which leaves pSession empty.
        Tutorial.pSession->stop();
        Tutorial.pSession.reset();
    });
    QElapsedTimer Timer;
    Timer.start();
    try {
        pRaw->initialize(Tutorial.pMetaInfo);
        FAIL() << "the stopped tutorial went on";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "The tutorial was stopped while its hints were loading");
    }
    // The reply would come after 3000 ms and the fixture's download limit is 2000 ms, so a shorter
    // time shows that the stop itself ended the wait.
    EXPECT_LT(Timer.elapsed(), 2000);
    // Nothing left over from the abandoned download may keep the session alive.
    EXPECT_TRUE(pWeak.expired());
}

TEST(TutorialSessiondumpGameSession, APlainReplayDescriptionIsRefused)
{
    TTutorialReplay Tutorial(hintsResponse(TutorialSessionHints));
    auto pPlain = std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>();
    // The description is the one a tutorial accepts, so the type of the meta info is the only
    // thing that can be refused.
    pPlain->SessiondumpDescription = Tutorial.pMetaInfo->SessiondumpDescription;
    try {
        Tutorial.pSession->initialize(pPlain);
        FAIL() << "a plain replay description was accepted";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
}
