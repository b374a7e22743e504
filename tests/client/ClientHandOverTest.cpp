/*
 * Checks how the game client hands over: to the launcher for a patch, from one primary session to
 * the next, and to the disk as it closes. Test clients override the virtual methods that would
 * start a process, touch the patch marker or create a session, and record the calls or return a
 * chosen answer. The tests then call the client's slots, often by name, feed it game actions or
 * fill its session queue, and read the records and signal spies. Most of them call start first,
 * because parts such as the game action router exist only after that.
 */
#include "TFakeGameSession.h"
#include "assets/TAssetManager.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "sessiondump/TGameActionSessiondumpStart.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <stdexcept>

namespace {

// The client with its launcher, patch marker and sessions replaced by records.
class THandOverTestClient : public testsupport::TTestGameClient
{
public:
    // Only the options are passed on, so a test can change them from outside while the client
    // runs.
    explicit THandOverTestClient(std::shared_ptr<zarno::config::TClientOptions> pOptions)
        : TTestGameClient(nullptr, nullptr, nullptr, std::move(pOptions), nullptr)
    {
    }

    // The answer the client gets from its launcher start. Set it to false before the request to
    // take the failure path.
    bool launcherStarts = true;
    // Stands for the marker on disk: forcePatchMarkerExists reads it and createForcePatchMarker
    // sets it, so a marker the client writes is found by its next check.
    bool markerPresent = false;
    int markersCreated = 0;
    std::vector<QStringList> launcherCalls;
    // Each created session, and whether the client still had a primary session when it was made.
    std::vector<std::shared_ptr<clienttest::TFakeGameSession>> createdSessions;
    // Has the same index as createdSessions, because both are filled once in each
    // createGameSession call.
    std::vector<bool> primaryPresentAtCreation;

    using TGameClient::m_gameSessionQueue;
    using TGameClient::m_pendingErrorMessage;
    using TGameClient::m_sessionTickTimer;

protected:
    // No audio device and no asset files here.
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }

    bool startLauncherProcess(const QStringList& Arguments) override
    {
        launcherCalls.push_back(Arguments);
        return launcherStarts;
    }
    bool forcePatchMarkerExists() const override { return markerPresent; }
    void createForcePatchMarker() override
    {
        ++markersCreated;
        markerPresent = true;
    }
    std::shared_ptr<zarno::game::IGameSession> createGameSession(
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>&) override
    {
        // Has to be read at the moment of creation. Afterwards the new session becomes primary,
        // and the difference between the two ways of switching can no longer be seen.
        primaryPresentAtCreation.push_back(primaryGameSession() != nullptr);
        createdSessions.push_back(
            std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>()));
        // The fake is returned and also kept in the record, so a test can look at a session after
        // the client has dropped it.
        return createdSessions.back();
    }
};

// Refuses every write while the disk is full, as a full disk does: the file on disk stays as it was.
class TFullDiskFileSystemHelper : public ::shared::TFileSystemHelper
{
public:
    void writeFile(const QString& Path, const QByteArray& Data) override
    {
        // Throws before the real write begins, so neither a new file nor part of one appears.
        if (full) {
            throw std::runtime_error(
                QStringLiteral("I/O error on file '%1': %2").arg(Path, QStringLiteral("No space left.")).toStdString());
        }
        TFileSystemHelper::writeFile(Path, Data);
    }

    // A plain flag, so the test changes it only after waitForAllDiskOperations has returned.
    bool full = false;
};

// The client over a base directory of its own, with no launcher, audio device or asset files.
class TClosingTestClient : public testsupport::TTestGameClient
{
public:
    // The helper carries the temporary directory and the file system that can be switched to full,
    // so the client's real storage code runs against both.
    explicit TClosingTestClient(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper)
        : TTestGameClient(
            nullptr, nullptr, std::move(pHelper), std::make_shared<zarno::config::TClientOptions>(), nullptr)
    {
    }

protected:
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }
    // Reports success without starting anything.
    bool startLauncherProcess(const QStringList&) override { return true; }
};

class ClientHandOverTest : public ::testing::Test
{
protected:
    // The options come before the client that takes them, and the client before the spies that
    // watch it. Members are built in this order and destroyed in the reverse one.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    THandOverTestClient m_Client { m_pOptions };
    QSignalSpy m_Closing { &m_Client, &zarno::client::TGameClient::clientReadyToClose };
    QSignalSpy m_Errors { &m_Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog };
};

// Read only once the application exists.
QString launcherPath()
{
    // Native separators are part of the expected argument. On Windows the slashes become
    // backslashes, and a path with plain slashes would not compare equal.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/client_launcher.exe"));
}

TEST_F(ClientHandOverTest, ForcePatchMarkerHandsOverForAPatchAtStart)
{
    // Set before start, which is where the client looks for the marker.
    m_Client.markerPresent = true;
    m_Client.start(0);
    ASSERT_EQ(m_Client.launcherCalls.size(), 1u);
    // The patch request passes the launcher's own path as its second argument.
    EXPECT_EQ(m_Client.launcherCalls.front(), (QStringList { "--patch", launcherPath() }));
    EXPECT_EQ(m_Closing.count(), 1);
    EXPECT_EQ(m_Errors.count(), 0);
}

TEST_F(ClientHandOverTest, UpToDatePackageIsNotPatchedAgain)
{
    m_Client.markerPresent = true;
    // With the files known to be current, a patch would achieve nothing, so the marker must not
    // send the client to the launcher again.
    m_Client.m_packageIsUpToDate = true;
    m_Client.start(0);
    EXPECT_TRUE(m_Client.launcherCalls.empty());
    EXPECT_EQ(m_Client.markersCreated, 1);
    // Kept as pending, because at this point of the start there is no window yet to show it.
    EXPECT_EQ(m_Client.m_pendingErrorMessage, "launcher_start_pointless_due_to_files_uptodate");
    EXPECT_EQ(m_Closing.count(), 0);
    // The client goes on to its game window, where the message shows; a second request builds it no second time.
    EXPECT_TRUE(m_Client.m_sessionTickTimer.isActive());
    // A repeated request writes the marker again but neither closes the client nor starts the
    // launcher.
    QMetaObject::invokeMethod(&m_Client, "onTryToPatchClient", Qt::DirectConnection);
    EXPECT_EQ(m_Client.markersCreated, 2);
    EXPECT_EQ(m_Closing.count(), 0);
    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    // QTimer::timeout cannot be emitted from outside the class, so it is invoked by name. This
    // gives exactly one tick without waiting for the real interval.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client.m_sessionTickTimer, "timeout"));
    // One tick must update the session once. If the second patch request had connected the timer
    // again, this would be 2.
    EXPECT_EQ(pSession->updates, 1);
}

TEST_F(ClientHandOverTest, ClosingLetsGoOfThePrimarySession)
{
    m_Client.start(0);
    // The test holds its own pointer, so the session outlives the client's hold on it and its
    // record can still be read.
    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    m_Client.onExitClientRequested();
    EXPECT_EQ(m_Closing.count(), 1);
    EXPECT_EQ(m_Client.primaryGameSession(), nullptr);
    EXPECT_EQ(pSession->mapDataStorageCalls, (std::vector<bool> { false, true }));
}

// What the disk refused during play is written as the client closes, once the disk takes files again: a tile let
// go after its failed write, and the markers, whose failed write nothing else hands over again.
TEST(ClientClosing, TheTilesAndMarkersWhoseWritesFailedAreWrittenAtClose)
{
    testsupport::TTemporaryBaseDirectory Base;
    const auto pFiles = std::make_shared<TFullDiskFileSystemHelper>();
    TClosingTestClient Client(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(Base.baseDirectory(), pFiles));
    QSignalSpy Closing(&Client, &zarno::client::TGameClient::clientReadyToClose);
    Client.start(0);
    // The marker file's content of the start is in before the player sets a marker.
    Client.minimapTileDiskIO()->waitForAllDiskOperations();
    // Runs the event loop after the wait, so that what was posted to this thread in the meantime
    // is delivered before the next step.
    testsupport::processEventsFor(0);

    // From here on each write fails, while the client carries on as in play.
    pFiles->full = true;
    const zarno::worldmap::TWorldMapCoordinate Field(32100, 32200, 7);
    // Many fields share one tile. The field at 32100, 32200 belongs to the tile whose file name
    // carries 32000, 32000.
    const auto Tile = zarno::minimap::TMinimapTile::tileCoordinateOf(Field);
    const auto pTiles = Client.minimapTileStorage();
    pTiles->setFieldData(Field, QColor(Qt::green), 90, false, false);
    Client.minimapTileDiskIO()->waitForAllDiskOperations();
    testsupport::processEventsFor(0);
    // Makes sure that there is something to lose: the tile must be loaded and hold the new field
    // before it is let go.
    ASSERT_TRUE(pTiles->getTiles().at(Tile)->isLoaded()) << "no file: the tile in memory is all there is";
    // The player walks far away: the tile is let go, and its write fails.
    pTiles->updateVisibleArea(
        zarno::worldmap::TWorldMapCoordinate(20000, 20000, 7), zarno::worldmap::TWorldMapExtent(100, 100, 1));
    zarno::minimap::TMinimapMarker Marker;
    Marker.coordinate = Field;
    Marker.symbolId = 4;
    Marker.text = QStringLiteral("Mossy Well");
    Client.minimapMarkerStorage()->setMarker(Marker);
    // The save of the marker is not made inside setMarker but posted, so it has to be delivered
    // before waiting for the disk can cover it.
    ASSERT_TRUE(testsupport::deliverPostedSoFar());
    Client.minimapTileDiskIO()->waitForAllDiskOperations();
    const QString TileFile = QStringLiteral("minimap/Minimap_Color_32000_32000_7.png");
    const QString MarkerFile = QStringLiteral("minimap/minimapmarkers.bin");
    // Proves that both writes really failed. Without this the final checks could pass on files
    // written earlier.
    ASSERT_FALSE(Base.exists(TileFile));
    ASSERT_FALSE(Base.exists(MarkerFile));
    // The storage counts the marker as saved although no file exists, so closing cannot rely on
    // this flag to find what is still to be written.
    ASSERT_FALSE(Client.minimapMarkerStorage()->hasUnsavedChanges()) << "handed over once, as the change's save does";

    pFiles->full = false;
    // No change is made after the disk has room again, so the files below can come only from
    // closing.
    Client.onExitClientRequested();
    EXPECT_EQ(Closing.count(), 1);
    EXPECT_TRUE(Base.exists(TileFile));
    // The marker text stands in the binary file as plain bytes, so a search is enough and the
    // format need not be parsed.
    EXPECT_TRUE(Base.readFile(MarkerFile).contains("Mossy Well"));
}

TEST_F(ClientHandOverTest, LauncherRequests)
{
    struct Row
    {
        const char* name;
        const char* slot; // invoked by name, as Qt calls it
        // What the replaced launcher start returns, and so what decides between closing the client
        // and showing an error.
        bool launcherStarts;
        QStringList arguments;
        int closings;
    };
    const Row Rows[] = {
        { "open the launcher", "onOpenLauncherRequested", true, { "--show-ui" }, 1 },
        { "open the launcher, fails", "onOpenLauncherRequested", false, { "--show-ui" }, 0 },
        { "asset error", "onAssetsError", true, { "--patch", launcherPath() }, 1 },
        { "asset error, fails", "onAssetsError", false, { "--patch", launcherPath() }, 0 },
        { "patch request", "onTryToPatchClient", true, { "--patch", launcherPath() }, 1 },
    };
    for (const Row& Case : Rows) {
        // A client for each row, so the call record and the spies start empty. The options are
        // shared, and start is not called, as these slots work without it.
        THandOverTestClient Client(m_pOptions);
        Client.launcherStarts = Case.launcherStarts;
        QSignalSpy Closing(&Client, &zarno::client::TGameClient::clientReadyToClose);
        QSignalSpy Errors(&Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);
        // invokeMethod returns false when no slot has that name, so a renamed slot fails here
        // instead of passing unnoticed. The direct connection runs it before the call returns.
        ASSERT_TRUE(QMetaObject::invokeMethod(&Client, Case.slot, Qt::DirectConnection)) << Case.name;
        ASSERT_EQ(Client.launcherCalls.size(), 1u) << Case.name;
        EXPECT_EQ(Client.launcherCalls.front(), Case.arguments) << Case.name;
        // The client closes only once the launcher has been started. After a failure it stays
        // open, since nothing would take over.
        EXPECT_EQ(Closing.count(), Case.closings) << Case.name;
        if (Case.launcherStarts) {
            EXPECT_EQ(Errors.count(), 0) << Case.name;
        } else {
            ASSERT_EQ(Errors.count(), 1) << Case.name;
            // The error text is the first argument of the first signal.
            EXPECT_EQ(Errors.front().front().toString(), "launcher_start_failed") << Case.name;
            // A failed start must leave no marker behind.
            EXPECT_EQ(Client.markersCreated, 0) << Case.name;
        }
    }
}

// An installation without its catalogues reports both files; the launcher is asked, and its failure shown, once.
TEST_F(ClientHandOverTest, SeveralAssetErrorsAskTheLauncherOnce)
{
    // Both outcomes are needed: after a success the client is already closing, and after a failure
    // the error must not be shown a second time.
    for (const bool Starts : { false, true }) {
        THandOverTestClient Client(m_pOptions);
        Client.launcherStarts = Starts;
        QSignalSpy Closing(&Client, &zarno::client::TGameClient::clientReadyToClose);
        QSignalSpy Errors(&Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);
        Client.start(0);
        // Emitted in the place of the asset manager, whose loading is switched off in this client.
        Q_EMIT Client.assetManager()->error(QStringLiteral("Failed to load asset 'catalog-content.json': gone"));
        Q_EMIT Client.assetManager()->error(QStringLiteral("Failed to load asset 'catalog-sound.json': gone"));
        EXPECT_EQ(Client.launcherCalls.size(), 1u) << Starts;
        EXPECT_EQ(Errors.count(), Starts ? 0 : 1) << Starts;
        EXPECT_EQ(Closing.count(), Starts ? 1 : 0) << Starts;
        // The player's own request still reaches the launcher.
        QMetaObject::invokeMethod(&Client, "onOpenLauncherRequested", Qt::DirectConnection);
        // The limit of one applies to asset errors alone, so the count goes from 1 to 2, even
        // after the earlier failure.
        EXPECT_EQ(Client.launcherCalls.size(), 2u) << Starts;
    }
}

TEST_F(ClientHandOverTest, ActionThreeHundredTenOpensTheLauncher)
{
    // Takes the path through the game action handler instead of the slot and must end in the same
    // launcher arguments.
    m_Client.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_StartLauncherAndCloseClient));
    ASSERT_EQ(m_Client.launcherCalls.size(), 1u);
    EXPECT_EQ(m_Client.launcherCalls.front(), QStringList { "--show-ui" });
    EXPECT_EQ(m_Closing.count(), 1);
}

// Receives what the client's game-action router delivers.
class TActionRecorder : public QObject
{
public:
    // Keeps a shared pointer to each action, so the test can inspect it after the delivery is
    // over.
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
    {
        actions.push_back(pGameAction);
    }
    std::vector<std::shared_ptr<zarno::input::IGameAction>> actions;
};

TEST_F(ClientHandOverTest, DamagedSheetIsReportedPerFailureAndMarked)
{
    // The router does not exist before start, and the recorder has to be registered with it.
    m_Client.start(0);
    TActionRecorder Recorder;
    m_Client.gameActionRouter()->registerGameActionHandler(&Recorder);
    for (const char* Sheet : { "sheet-a", "sheet-b" }) {
        // The slot is found by its name and argument type, so the type written in Q_ARG has to
        // match its declaration.
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onSpritesheetUncompressFailed", Qt::DirectConnection,
            Q_ARG(zarno::sprites::TSpritesheetID, QString::fromLatin1(Sheet))));
    }
    // Each failure gives a status line and then a chat message. The first failure fills the
    // indexes 0 and 1, the second 2 and 3, which the loop reaches as 2 * Failure and 2 * Failure +
    // 1.
    ASSERT_EQ(Recorder.actions.size(), 4u);
    for (size_t Failure = 0; Failure < 2; ++Failure) {
        const auto* pStatus
            = dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(Recorder.actions[2 * Failure].get());
        ASSERT_NE(pStatus, nullptr);
        EXPECT_EQ(pStatus->text(), "asset_file_corrupted_please_restart");
        EXPECT_EQ(pStatus->color(), QColor("#F86060"));
        const auto* pMessage
            = dynamic_cast<const zarno::input::TGameActionAddTextMessage*>(Recorder.actions[2 * Failure + 1].get());
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->type(), zarno::input::GAMEACTION_AddSystemTextMessage);
        EXPECT_EQ(pMessage->color(), QColor("#F86060"));
    }
    // One marker for each failure, so the damage can be repaired by a later patch, but the client
    // stays open and play goes on.
    EXPECT_EQ(m_Client.markersCreated, 2);
    EXPECT_EQ(m_Closing.count(), 0);
}

// Carries no login data. It serves tests that care which kind of session is made and not who logs
// in.
std::shared_ptr<zarno::game::TGameSessionMetaInfo> liveDescription()
{
    return std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
}

TEST_F(ClientHandOverTest, QueueMakesOneSessionPerCall)
{
    m_Client.start(0);
    const auto pOld = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pOld);

    // Empty queue: nothing changes.
    m_Client.autoconnectNextGameSessionInQueue();
    // The old session must survive an empty queue, so the client may release it only after it has
    // found a successor.
    EXPECT_EQ(m_Client.primaryGameSession(), pOld);

    const auto pFirst = liveDescription();
    // Two entries, so that taking one can be told apart from emptying the queue.
    m_Client.m_gameSessionQueue = { pFirst, liveDescription() };
    m_Client.autoconnectNextGameSessionInQueue();
    ASSERT_EQ(m_Client.createdSessions.size(), 1u);
    EXPECT_EQ(m_Client.m_gameSessionQueue.size(), 1u);
    // A live session releases the old primary before it is made.
    EXPECT_EQ(m_Client.primaryPresentAtCreation, std::vector<bool> { false });
    // The same object as the first entry: the queue is served from the front, and the description
    // reaches the session unchanged.
    EXPECT_EQ(m_Client.createdSessions[0]->pInitializedWith, pFirst);
    EXPECT_EQ(m_Client.primaryGameSession(), m_Client.createdSessions[0]);
    EXPECT_EQ(m_Client.createdSessions[0]->starts, 1);
    // The new live session dials its server; the old one was told it is no longer primary.
    EXPECT_EQ(m_Client.createdSessions[0]->connects, 1);
    EXPECT_EQ(pOld->stops, 1);
    // The stop must reach the old session and not the one that replaced it.
    EXPECT_EQ(m_Client.createdSessions[0]->stops, 0);
}

TEST_F(ClientHandOverTest, StartingARecordingDropsTheQueueAndKeepsThePrimaryUntilReplaced)
{
    m_Client.start(0);
    const auto pOld = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pOld);
    // Live sessions are waiting, so starting a recording has something to drop. If they stayed,
    // they could take over from the recording later.
    m_Client.m_gameSessionQueue = { liveDescription(), liveDescription() };

    zarno::sessiondump::TSessiondumpDescription Tutorial;
    Tutorial.Mode = 1;
    Tutorial.Url = QUrl(QStringLiteral("https://recordings.example/tutorial-one"));
    // The action starts the recording at once, without a call to
    // autoconnectNextGameSessionInQueue.
    m_Client.handleGameAction(std::make_shared<zarno::input::TGameActionSessiondumpStart>(Tutorial));

    EXPECT_TRUE(m_Client.m_gameSessionQueue.empty());
    ASSERT_EQ(m_Client.createdSessions.size(), 1u);
    // The opposite of a live session: the old primary is still in place while the recording is
    // made, and it is stopped by the change itself.
    EXPECT_EQ(m_Client.primaryPresentAtCreation, std::vector<bool> { true });
    const auto pRecording = m_Client.createdSessions[0];
    EXPECT_EQ(m_Client.primaryGameSession(), pRecording);
    EXPECT_EQ(pRecording->starts, 1);
    // A recording is started like a live session but never told to connect.
    EXPECT_EQ(pRecording->connects, 0);
    EXPECT_EQ(pOld->stops, 1);
    // Mode 1 leads to the tutorial kind of description. The cast gives null for another kind,
    // which the next check catches before the pointer is used.
    const auto* pMetaInfo
        = dynamic_cast<const zarno::game::TTutorialSessiondumpGameSessionMetaInfo*>(pRecording->pInitializedWith.get());
    ASSERT_NE(pMetaInfo, nullptr);
    EXPECT_TRUE(pMetaInfo->Final);
    EXPECT_EQ(pMetaInfo->SessiondumpDescription.Url, Tutorial.Url);
    EXPECT_TRUE(pMetaInfo->CharacterName.isEmpty());
    // A recording needs its message queue configuration too, so it must be filled in although
    // there is no login.
    ASSERT_NE(pMetaInfo->pProtocolMessageQueueConfiguration, nullptr);
}

TEST_F(ClientHandOverTest, OnlyLiveSessionsNameTheirCharacterAndAskTheClientDirectly)
{
    m_Client.start(0);
    // The character and world names sit inside the login data, which is where the crash fields
    // below get them from.
    auto pLive = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    pLive->LoginRequestData.CharacterLoginData.CharacterName = QStringLiteral("Arlin Dewmoor");
    pLive->LoginRequestData.CharacterLoginData.WorldName = QStringLiteral("Olvenreach");
    m_Client.m_gameSessionQueue = { pLive };
    m_Client.autoconnectNextGameSessionInQueue();
    // The crash handler is one object for the whole process, so what is read here was put in by
    // the client when the live session began.
    const auto& Fields = ::shared::TCrashHandler::instance().fields();
    EXPECT_EQ(Fields.value("Character"), "Arlin Dewmoor");
    EXPECT_EQ(Fields.value("Server"), "Olvenreach");

    zarno::sessiondump::TSessiondumpDescription Recording;
    m_Client.handleGameAction(std::make_shared<zarno::input::TGameActionSessiondumpStart>(Recording));
    ASSERT_EQ(m_Client.createdSessions.size(), 2u);
    // The recording leaves the crash fields of the last live session alone.
    EXPECT_EQ(Fields.value("Character"), "Arlin Dewmoor");

    using zarno::game::IGameSession;
    // disconnect returns true when it found a connection to remove, so this tells whether the
    // client was listening to each of the four signals. It also cuts those connections, so a
    // session can be asked only once.
    const auto asksTheClient = [this](const std::shared_ptr<clienttest::TFakeGameSession>& pSession) {
        return std::vector<bool> {
            QObject::disconnect(pSession.get(), &IGameSession::startTargetSelection, &m_Client, nullptr),
            QObject::disconnect(pSession.get(), &IGameSession::showCharacterSelectionDialog, &m_Client, nullptr),
            QObject::disconnect(pSession.get(), &IGameSession::gameLoginAdviceMessage, &m_Client, nullptr),
            QObject::disconnect(pSession.get(), &IGameSession::gameLoginErrorMessage, &m_Client, nullptr),
        };
    };
    // The live session was cut off when the recording became primary; the recording never asked.
    EXPECT_EQ(asksTheClient(m_Client.createdSessions[0]), (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(asksTheClient(m_Client.createdSessions[1]), (std::vector<bool> { false, false, false, false }));
    // The same description can be queued again. It gives a third session, whose connections are
    // still untouched.
    m_Client.m_gameSessionQueue = { pLive };
    m_Client.autoconnectNextGameSessionInQueue();
    ASSERT_EQ(m_Client.createdSessions.size(), 3u);
    // The third session is live and primary, so all four signals reach the client. Without this
    // case the false results above could also come from a link that is never made.
    EXPECT_EQ(asksTheClient(m_Client.createdSessions[2]), (std::vector<bool> { true, true, true, true }));
}

TEST_F(ClientHandOverTest, SwitchLeavesOneRouterLinkEachWay)
{
    m_Client.start(0);
    auto pA = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    auto pB = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pA);
    m_Client.changePrimaryGameSession(pB);
    // The same session again: a repeated change must not add a second link, which would deliver
    // each action twice.
    m_Client.changePrimaryGameSession(pB);

    // The link joins the internal routers of the client and the session, not the outer ones, so
    // these are the objects to examine.
    const auto* pOurs = m_Client.gameActionRouter()->getInternalRouter().get();
    const auto* pOfA = pA->getGameActionRouter()->getInternalRouter().get();
    const auto* pOfB = pB->getGameActionRouter()->getInternalRouter().get();
    using Router = zarno::game::TInternalGameActionRouter;
    // Each disconnect removes one connection: the first succeeds, a second finds nothing left.
    for (const auto& [pFrom, pTo] : { std::pair { pOurs, pOfB }, std::pair { pOfB, pOurs } }) {
        EXPECT_TRUE(QObject::disconnect(
            pFrom, &Router::publishGameActionBetweenRouters, pTo, &Router::handleGameActionFromOtherRouter));
        EXPECT_FALSE(QObject::disconnect(
            pFrom, &Router::publishGameActionBetweenRouters, pTo, &Router::handleGameActionFromOtherRouter));
    }
    // The replaced session must be cut off in both directions. Otherwise its actions would still
    // reach the client, or the client's would still reach it.
    for (const auto& [pFrom, pTo] : { std::pair { pOurs, pOfA }, std::pair { pOfA, pOurs } }) {
        EXPECT_FALSE(QObject::disconnect(
            pFrom, &Router::publishGameActionBetweenRouters, pTo, &Router::handleGameActionFromOtherRouter));
    }
}

TEST_F(ClientHandOverTest, MouseSchemesFollowTheOptions)
{
    // Applied once at start, then on every change.
    m_pOptions->setControlScheme(zarno::config::EControlScheme::Legacy);
    // The scheme was set before the client started, so start has to read the option itself and
    // cannot depend on a change signal.
    m_Client.start(0);
    EXPECT_EQ(m_Client.mouseInputToGameActionMapper()->currentControlScheme(), 2);
    m_pOptions->setControlScheme(zarno::config::EControlScheme::LeftSmartClick);
    // The change reaches the mapper through the event loop, so the check would come too early
    // without this.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Client.mouseInputToGameActionMapper()->currentControlScheme(), 3);
    m_pOptions->setControlScheme(zarno::config::EControlScheme::Classic);
    // Two options change before the event loop runs, and the bindings found afterwards must
    // reflect both together.
    m_pOptions->setLootScheme(zarno::config::ELootScheme::Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Client.mouseInputToGameActionMapper()->findMouseBoundActions(0, 1, 0), (std::vector<int> { 12, 41 }));
}

TEST(ClientGetterTest, RouterBeforeStartRaises)
{
    // Uses the client class itself and not a test client, which is possible because start is never
    // called.
    zarno::client::TGameClient Client(
        nullptr, nullptr, nullptr, std::make_shared<zarno::config::TClientOptions>(), nullptr, nullptr);
    EXPECT_NE(Client.clientOptions(), nullptr);
    // Written out instead of using EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        Client.gameActionRouter();
        // Reached only if the getter returned, and then the test must not pass silently.
        FAIL() << "no exception";
    } catch (const std::logic_error& Error) {
        EXPECT_STREQ(Error.what(), "m_pGameActionRouter was not initialized yet");
    }
}

} // namespace
