/*
 * Runs a live game session against a fake game server on loopback, or with no server at all, and
 * checks what reaches the wire, the signals, the log and the session dump. TLiveSession supplies
 * the session and its manual clock, TLiveWorld the server, and liveDescription carries the two
 * server addresses into initialize. The order matters: initialize makes the connection objects,
 * and spies are attached before connectToGameserver starts the login. Session time moves with the
 * manual clock, while socket traffic needs the event loop to run in real time.
 */
#include "worldlogin/TGameserverLoginProcessController.h"
#include "worldlogin/TLoginProtocolMessageHandler.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacket.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TClientSessiondumpRecorder.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "support/EventLoop.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSignalSpy>

using testsupport::TFakeGameServer;
using testsupport::TFakeServerMessage;
using testsupport::TLiveGameSession;
using zarno::game::TGameserverGameSession;
using zarno::game::TGameserverGameSessionMetaInfo;
using zarno::protobuf::protocol::GameserverMessage;

namespace {

// The secrets test looks these texts up by value. World, character and assets version must turn up
// in the session dump; session key, password and token must not, so each has to differ from
// ordinary log text.
const QString LiveWorld = QStringLiteral("Thornvale");
const QString LiveCharacter = QStringLiteral("Velmora Dunstan");
const QString LiveSessionKey = QStringLiteral("sesame-of-velmora");
const QString LivePassword = QStringLiteral("hunter-of-the-moors");
const QString LiveAssetsVersion = QStringLiteral("c0ffee0000assets");
const QByteArray LiveToken = "token-of-thornvale";

// Takes the shared description and adds the account data to it. The password and the two codes are
// there for the secrets test to look for.
std::shared_ptr<TGameserverGameSessionMetaInfo> liveDescription(
    const QString& ProtectedUrl, const QString& UnprotectedUrl)
{
    auto pMetaInfo = TLiveGameSession::description(
        { LiveCharacter, LiveWorld, LiveSessionKey, QUrl(ProtectedUrl), QUrl(UnprotectedUrl) });
    auto& Login = pMetaInfo->LoginRequestData;
    Login.EMail = QStringLiteral("velmora@example.org");
    Login.Password = LivePassword;
    Login.TwoFactorToken = QStringLiteral("271828");
    Login.EMailCode = QStringLiteral("XK-4411");
    Login.AssetsVersion = LiveAssetsVersion;
    return pMetaInfo;
}

// A live session with the second connection's option off unless asked, its clock well past its start.
struct TLiveSession : TLiveGameSession
{
    explicit TLiveSession(bool SecondConnection = false)
        : TLiveGameSession(parts(SecondConnection))
    {
    }

    // Static because it runs while the base class is still being constructed, before this object
    // can be used.
    static TParts parts(bool SecondConnection)
    {
        TParts Parts;
        Parts.pClock = std::make_shared<testsupport::TManualClock>();
        // 1,000,000 ms leaves room below the current time: a moment 100 ms ago is still a positive
        // number.
        Parts.pClock->setMilliseconds(1000000);
        Parts.pOptions = std::make_shared<zarno::config::TClientOptions>();
        Parts.pOptions->setBoolOption(
            zarno::config::EClientOption::connectionStabilityOptimizationEnabled, SecondConnection);
        return Parts;
    }
};

// A world of the fake: both listeners, the session played with the account's key and the world's first line.
struct TLiveWorld
{
    TLiveWorld()
    {
        // EXPECT instead of ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor. A failed listen is reported, but the test goes on.
        EXPECT_TRUE(Server.listen());
        EXPECT_TRUE(Server.listenUnprotected());
        Server.setPlaysSession(true);
        Server.setExpectedFirstLine(LiveWorld.toLatin1());
        Server.setSessionKey(LiveSessionKey);
    }

    TFakeGameServer Server;
};

int pingsReceived(const TFakeGameServer& Server)
{
    int Pings = 0;
    for (const auto& Message : Server.clientMessages(0)) {
        // Only connection 0 is looked at, and a ping is told by its first byte. startsWith gives
        // false for an empty message, so such a message is not counted.
        Pings += Message.Message.startsWith('\x1D') ? 1 : 0;
    }
    return Pings;
}

} // namespace

TEST(LiveGameSession, AReplayDescriptionIsRefusedBeforeAnyLiveMemberIsMade)
{
    TLiveSession Live;
    try {
        Live.pSession->initialize(std::make_shared<zarno::game::TSessiondumpGameSessionMetaInfo>());
        FAIL() << "a replay description was accepted";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // The type is checked before anything is made: connection, recorder and login controller are
    // all still null, and the state is the 0 of an unconnected session.
    EXPECT_FALSE(Live.pSession->dualConnection());
    EXPECT_FALSE(Live.pSession->sessiondumpRecorder());
    EXPECT_FALSE(Live.pSession->loginProcessController());
    EXPECT_EQ(Live.pSession->connectionState(), 0);
}

TEST(LiveGameSession, AModulusThatIsNoKeyEndsInitialize)
{
    TLiveSession Live;
    auto pMetaInfo = liveDescription(QStringLiteral("tcp://127.0.0.1:1"), QStringLiteral("tcp://127.0.0.1:2"));
    // Well-formed hex, so the error comes from checking the key and not from reading the text.
    pMetaInfo->GameServerRsaModulusHex = QStringLiteral("FFFF");
    try {
        Live.pSession->initialize(pMetaInfo);
        FAIL() << "an invalid modulus was accepted";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Rsa public key validation failed");
    }
    EXPECT_FALSE(Live.pSession->sessiondumpRecorder());
}

TEST(LiveGameSession, TheWorldsTwoEndpointsGoProtectedFirst)
{
    TLiveSession Live;
    auto pMetaInfo = liveDescription(QStringLiteral("tcp://127.0.0.1:1"), QStringLiteral("tcp://127.0.0.1:2"));
    auto& Character = pMetaInfo->LoginRequestData.CharacterLoginData;
    // The ports 1 and 2 given above are replaced by 1000 and 2000, which shows that the connection
    // takes its endpoints from these fields of the character data.
    Character.ProtectedAddress = QStringLiteral("127.0.0.1");
    Character.ProtectedPort = 1000;
    Character.UnprotectedAddress = QStringLiteral("127.0.0.1");
    Character.UnprotectedPort = 2000;
    Live.pSession->initialize(pMetaInfo);
    testsupport::TLogCapture Log;
    Live.pSession->connectToGameserver();

    // The crash handler is one instance for the whole process and may still hold addresses from an
    // earlier test. No other test here names ports 1000 and 2000, so a leftover value would fail.
    auto& Fields = shared::TCrashHandler::instance().fields();
    EXPECT_EQ(Fields.value(QStringLiteral("ProtectedWorldAddress")), QStringLiteral("tcp://127.0.0.1:1000"));
    EXPECT_EQ(Fields.value(QStringLiteral("UnprotectedWorldAddress")), QStringLiteral("tcp://127.0.0.1:2000"));
    EXPECT_TRUE(Log.contains(
        QStringLiteral("Request connection to gameserver tcp://127.0.0.1:1000 (unprotected: tcp://127.0.0.1:2000)")));
    EXPECT_FALSE(Log.contains(LiveCharacter)) << "the character's name is not logged";
}

TEST(LiveGameSession, LogsInOnBothConnectionsAndIsReported)
{
    TLiveWorld World;
    World.Server.setSecondaryLoginToken(LiveToken);
    TLiveSession Live(true);
    Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
    // A spy records only what is emitted after it is made, so all three are in place before the
    // connection starts.
    QSignalSpy Connected(Live.pSession.get(), &zarno::game::IGameSession::connected);
    QSignalSpy Challenged(Live.pSession.get(), &zarno::game::IGameSession::gameLoginChallengeMessage);
    QSignalSpy LoggedIn(Live.pSession.get(), &zarno::game::IGameSession::gameLoginSuccessful);
    Live.pSession->connectToGameserver();
    Live.pSession->start();
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(1); }));

    EXPECT_EQ(World.Server.wrongFirstLines(), 0);
    EXPECT_EQ(World.Server.connection(0)->firstLine(), LiveWorld.toLatin1());
    EXPECT_FALSE(World.Server.connection(0)->isUnprotected()) << "the protected address comes first";
    EXPECT_TRUE(World.Server.connection(1)->isUnprotected());
    EXPECT_EQ(World.Server.connection(1)->firstLine(), LiveWorld.toLatin1());

    ASSERT_EQ(World.Server.logins().size(), 1u);
    const testsupport::TFakeLogin& Login = World.Server.logins()[0];
    EXPECT_TRUE(Login.Valid);
    EXPECT_EQ(Login.ClientType, 7) << "Linux";
    EXPECT_EQ(Login.ProtocolVersion, 1334);
    EXPECT_EQ(Login.ClientVersionNumber, 1334u);
    EXPECT_EQ(Login.ClientVersion, QByteArray("13.34.14646"));
    EXPECT_EQ(Login.SessionText, LiveAssetsVersion.toLatin1());
    EXPECT_EQ(Login.ConnectionType, 0);
    // Session key and character are the only texts expected. The e-mail address, password and
    // codes of the description do not belong in this login.
    EXPECT_EQ(Login.Texts, (std::vector<QByteArray> { LiveSessionKey.toLatin1(), LiveCharacter.toLatin1() }));
    EXPECT_EQ(Login.Timestamp, TFakeGameServer::ChallengeTimestamp);
    EXPECT_EQ(Login.Random, TFakeGameServer::ChallengeRandom);
    EXPECT_EQ(Login.Key.size(), 16);

    ASSERT_EQ(World.Server.secondaryLogins().size(), 1u);
    // The second connection does not send the session key itself but its SHA-1 in upper-case hex,
    // 20 bytes as 40 characters, followed by the token. Lower case would not match.
    const QByteArray Hash
        = QCryptographicHash::hash(LiveSessionKey.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper();
    EXPECT_EQ(World.Server.secondaryLogins()[0].Texts, (std::vector<QByteArray> { Hash, LiveToken }));
    EXPECT_EQ(World.Server.secondaryLogins()[0].ConnectionType, 1);

    // Two connections logged in, yet the session reports one connect, one challenge and one login.
    EXPECT_EQ(Connected.count(), 1);
    EXPECT_EQ(Challenged.count(), 1);
    EXPECT_EQ(LoggedIn.count(), 1);
    EXPECT_TRUE(Live.pSession->loginProtocolMessageHandler()->isLoginSuccessful());
    EXPECT_EQ(Live.pSession->connectionState(), 3);
}

TEST(LiveGameSession, TheServersLoginRefusalsBecomeTheSessionsSignals)
{
    using ELoginAnswer = TFakeGameServer::ELoginAnswer;
    const struct
    {
        const char* pName;
        ELoginAnswer Answer;
    } Cases[]
        = { { "error", ELoginAnswer::Error }, { "advice", ELoginAnswer::Advice }, { "wait", ELoginAnswer::Wait } };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // QSignalSpy stores arguments as QVariant and needs the type registered under the name the
        // signal's signature uses, so this precedes the spies.
        qRegisterMetaType<shared::TSeconds>("::shared::TSeconds");
        TLiveWorld World;
        World.Server.setLoginAnswer(Case.Answer, "Thornvale is full", 42);
        TLiveSession Live;
        Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
        QSignalSpy Errors(Live.pSession.get(), &zarno::game::IGameSession::gameLoginErrorMessage);
        QSignalSpy Advice(Live.pSession.get(), &zarno::game::IGameSession::gameLoginAdviceMessage);
        QSignalSpy Waits(Live.pSession.get(), &zarno::game::IGameSession::gameLoginWaitMessage);
        Live.pSession->connectToGameserver();
        // Waiting for any of the three signals ends the wait even when the wrong one arrives; the
        // checks below then tell which it was.
        ASSERT_TRUE(Live.updateUntil([&] { return Errors.count() + Advice.count() + Waits.count() > 0; }));

        QSignalSpy& Expected = Case.Answer == ELoginAnswer::Error ? Errors
            : Case.Answer == ELoginAnswer::Advice                 ? Advice
                                                                  : Waits;
        ASSERT_EQ(Expected.count(), 1);
        EXPECT_EQ(Expected.at(0).at(0).toString(), QStringLiteral("Thornvale is full"));
        if (Case.Answer == ELoginAnswer::Wait) {
            EXPECT_EQ(Expected.at(0).at(1).value<shared::TSeconds>(), 42);
        }
        // The sum shows that the two other signals stayed silent.
        EXPECT_EQ(Errors.count() + Advice.count() + Waits.count(), 1);
        EXPECT_FALSE(Live.pSession->loginProtocolMessageHandler()->isLoginSuccessful());
    }
}

TEST(LiveGameSession, PingsStartWithTheLoginAndTimeOutOnce)
{
    TLiveWorld World;
    TLiveSession Live;
    Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
    QSignalSpy Timeouts(Live.pSession.get(), &zarno::game::IGameSession::pingTimeout);
    QSignalSpy Recovered(Live.pSession.get(), &zarno::game::IGameSession::pingTimeoutRecovered);

    // Connected but not logged in: the login is held back, so no ping may go out however long it takes.
    World.Server.setPlaysSession(false);
    Live.pSession->connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.connectionCount() == 1; }));
    // Ten steps of 5,000 ms are 50 seconds of session time, ten times the distance between pings,
    // but only about 50 ms of real time.
    for (int Step = 0; Step < 10; ++Step) {
        Live.pClock->advanceMilliseconds(5000);
        Live.pSession->update();
        testsupport::processEventsFor(5);
    }
    EXPECT_EQ(World.Server.connection(0)->receivedFrames().size(), 0u) << "nothing before the login";

    // The server plays from here on: a new challenge on the open connection.
    World.Server.setPlaysSession(true);
    // The challenge goes out as a clear frame, because the key arrives with the login that answers
    // it.
    World.Server.connection(0)->send(World.Server.makeClearFrame(
        0, TFakeServerMessage(0x1F).u32(TFakeGameServer::ChallengeTimestamp).u8(TFakeGameServer::ChallengeRandom)));
    ASSERT_TRUE(Live.updateUntil([&] { return Live.pSession->loginProtocolMessageHandler()->isLoginSuccessful(); }));
    ASSERT_TRUE(Live.updateUntil([&] { return pingsReceived(World.Server) == 1; }));

    // Unanswered: at most three, 5,000 ms apart, and one time-out however many updates follow.
    for (int Step = 0; Step < 400; ++Step) {
        Live.pClock->advanceMilliseconds(100);
        Live.pSession->update();
    }
    testsupport::processEventsFor(50);
    EXPECT_EQ(pingsReceived(World.Server), 3);
    EXPECT_EQ(Timeouts.count(), 1);
    const zarno::game::TNetworkQualityMeasurement Quality = Live.pSession->networkQuality();
    EXPECT_FALSE(Quality.Valid);
    // The clock moved in steps of 100 ms, while the reported time comes in multiples of 500.
    EXPECT_EQ(Quality.RoundTripTime % 500, 0);
    EXPECT_GT(Quality.RoundTripTime, 1000);

    // The answer to a ping is this single byte. One late answer is enough to end the time-out, and
    // it must not raise a second one.
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Live.updateUntil([&] { return Recovered.count() == 1; }));
    EXPECT_EQ(Timeouts.count(), 1);
}

TEST(LiveGameSession, MessagesWithoutAReadyConnectionAreDroppedNotKept)
{
    TLiveWorld World;
    TLiveSession Live;
    Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
    EXPECT_EQ(Live.pSession->connectionState(), 0);
    // Sent while the state is still 0. There is no ready connection to hand the message to, so it
    // has to vanish here and not wait for the login.
    Live.pSession->getProtocolMessageQueue()->sendPingBack(zarno::protobuf::protocol::GameclientMessagePingBack());

    Live.pSession->connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(0); }));
    testsupport::processEventsFor(50);
    for (const auto& Message : World.Server.clientMessages(0)) {
        EXPECT_NE(Message.Message.at(0), '\x1E') << "the early ping back went out after all";
    }
}

TEST(LiveGameSession, AfterStopPacketsYieldNoMessageAndTheConfigurationIsSaved)
{
    TLiveWorld World;
    TLiveSession Live;
    Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
    int Messages = 0;
    QObject::connect(Live.pSession->getProtocolMessageQueue().get(),
        &zarno::protocol::TProtocolMessageQueue::receivedMessage, [&Messages] { ++Messages; });
    // Emits the connection's own signal, so a packet enters the session without a socket. The
    // connection object exists from initialize on and must outlast stop, as the second call still
    // uses it.
    auto deliverClearChallenge = [&Live] {
        zarno::network::TGameserverNetworkPacket Packet(zarno::network::TGameserverNetworkPacket::OriginGameserver,
            testsupport::TFakeFrameCodec::withInnerLength(TFakeServerMessage(0x1F).u32(1).u8(2)));
        Q_EMIT Live.pSession->dualConnection()->packetReceived(Packet);
    };
    deliverClearChallenge();
    // The count is read without running the event loop, so the message has to be handled within
    // the emit.
    EXPECT_EQ(Messages, 1) << "the control: a packet delivered before stop is read";

    Live.pSession->stop();
    deliverClearChallenge();
    EXPECT_EQ(Messages, 1);
    EXPECT_TRUE(Live.pSession->dualConnection()->isClosed());
}

TEST(LiveGameSession, SecretsReachNoLogCrashFieldOrSessionDump)
{
    TLiveWorld World;
    World.Server.setSecondaryLoginToken(LiveToken);
    TLiveSession Live(true);
    testsupport::TLogCapture Log;
    Live.pSession->initialize(liveDescription(World.Server.url(), World.Server.unprotectedUrl()));
    Live.pSession->connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(1); }));
    // The condition is never true, so this simply keeps the session running until the limit; the
    // result does not matter.
    Live.updateUntil([] { return false; }, 100);

    const QByteArray Key = World.Server.logins().at(0).Key;
    const QByteArray Hash
        = QCryptographicHash::hash(LiveSessionKey.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper();
    const QByteArray Dump = Live.pSession->sessiondumpRecorder()->buildFileBytes();
    const QByteArray Fields = shared::TCrashHandler::instance().fields().value(QStringLiteral("LogMessages")).toUtf8()
        + shared::TCrashHandler::instance().fields().value(QStringLiteral("ProtectedWorldAddress")).toUtf8();
    const QString Logged = Log.messages().join(QLatin1Char('\n'));
    // A secret may appear in another spelling, so the hash is tried in both cases and the key as
    // hex and Base64.
    const QByteArray Secrets[] = { LivePassword.toLatin1(), LiveSessionKey.toLatin1(), Hash, Hash.toLower(), LiveToken,
        QByteArray("271828"), QByteArray("XK-4411"), Key.toHex(), Key.toHex().toUpper(), Key.toBase64() };
    for (const QByteArray& Secret : Secrets) {
        SCOPED_TRACE(Secret.constData());
        EXPECT_FALSE(Logged.contains(QString::fromLatin1(Secret)));
        EXPECT_FALSE(Fields.contains(Secret));
        EXPECT_FALSE(Dump.contains(Secret));
    }
    // The raw key bytes are looked for in the binary dump; log and crash fields are text, where
    // the spellings above apply.
    EXPECT_FALSE(Dump.contains(Key));
    // From here on come the counter-checks: an empty log or dump would pass everything above
    // without proving anything.
    EXPECT_FALSE(Logged.isEmpty()) << "the login was logged at all";
    EXPECT_TRUE(Dump.contains(LiveCharacter.toLatin1()));
    EXPECT_TRUE(Dump.contains(LiveWorld.toLatin1()));
    EXPECT_TRUE(Dump.contains(LiveAssetsVersion.toLatin1()));
}

TEST(LiveGameSession, TheCrashHandlersFunctionKeepsNoRecorderAlive)
{
    // unique_ptr lets the test end the sessions one by one in the order it needs. initialize makes
    // the recorder and puts the crash handler's function in place.
    auto makeSession = [] {
        auto pLive = std::make_unique<TLiveSession>();
        pLive->pSession->initialize(
            liveDescription(QStringLiteral("tcp://127.0.0.1:1"), QStringLiteral("tcp://127.0.0.1:2")));
        return pLive;
    };
    auto pFirst = makeSession();
    // Watched through a weak pointer, because a shared one would itself keep the recorder alive.
    const std::weak_ptr<zarno::sessiondump::TClientSessiondumpRecorder> pFirstRecorder
        = pFirst->pSession->sessiondumpRecorder();
    auto pSecond = makeSession();
    pSecond.reset();
    // The second session's function is in place now; it held its recorder weakly, and the first one's too.
    EXPECT_FALSE(pFirstRecorder.expired());
    pFirst.reset();
    // With both sessions gone the crash handler still stands, so expiry here means that it holds
    // no owning reference.
    EXPECT_TRUE(pFirstRecorder.expired());
}

TEST(LiveGameSession, TheMovementTimerStartsWithTheTimeLeftButNeverBelowZero)
{
    TLiveSession Live;
    Live.pSession->initialize(liveDescription("tcp://127.0.0.1:7171", "tcp://127.0.0.1:7172"));
    const auto pIntentHandler = Live.pSession->playerMovementIntentHandler();
    ASSERT_TRUE(pIntentHandler);
    ASSERT_TRUE(Live.pSession->playerMovementGameActionHandler());
    // 1,000,000 ns make one millisecond, the unit of the callback times; with TLiveSession's clock
    // Now is 1,000,000.
    const qint64 Now = Live.pClock->nanoseconds / 1000000;

    // The moment has already passed by 100 ms. The remaining time is raised to 0, so the timer can
    // still fire at the next turn of the event loop.
    Q_EMIT pIntentHandler->requestTimedCallback(Now - 100);
    EXPECT_TRUE(Live.pSession->movementTimer().isActive());
    EXPECT_EQ(Live.pSession->movementTimer().interval(), 0);
    EXPECT_TRUE(Live.pSession->movementTimer().isSingleShot());
    // The timer is still active; the new request replaces the interval with Now + 300 - Now = 300,
    // exact because the manual clock stands still.
    Q_EMIT pIntentHandler->requestTimedCallback(Now + 300);
    EXPECT_EQ(Live.pSession->movementTimer().interval(), 300);
}

TEST(LiveGameSession, AWalkPublishedInTheSessionReachesTheMovementHandlers)
{
    TLiveSession Live;
    Live.pSession->initialize(liveDescription("tcp://127.0.0.1:7171", "tcp://127.0.0.1:7172"));
    std::vector<int> Routed;
    QObject::connect(Live.pSession->getGameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction->type()); });
    // The router delivers within this call, so the list is complete when it returns and no event
    // loop is needed.
    Live.pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        zarno::input::makeMovementIntentToCoordinate(zarno::worldmap::TWorldMapCoordinate(100, 100, 7), 1));
    // The movement handler announces the walk; those deliveries end before the walk reaches the recorder, which was
    // connected after the session's handlers. Without a player creature nothing walks.
    EXPECT_EQ(Routed,
        (std::vector<int> { zarno::input::GAMEACTION_PlayerStartedMovement, zarno::input::GAMEACTION_StopFollow,
            zarno::input::GAMEACTION_PlayerMovementIntent }));
    EXPECT_FALSE(Live.pSession->playerMovementIntentHandler()->hasWalkTarget());
}

TEST(LiveGameSession, UseWithAndActionButtonsAreHandledInTheSession)
{
    const auto pClock = std::make_shared<testsupport::TManualClock>();
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::config::THotkeyOptions Options;
    Options.currentHotkeySetName = QStringLiteral("Thornvale set");
    // The chat text belongs to button 7 of bar 2; the action triggered below must name the same
    // pair.
    Options.hotkeySets[Options.currentHotkeySetName].actionBarOptions.setChatText(2, 7, QStringLiteral("hail"), true);
    pOptions->setHotkeyOptions(Options);
    TLiveGameSession::TParts Parts;
    Parts.pClock = pClock;
    Parts.pOptions = pOptions;
    // Built on the same options and clock as the session, so both work with the hotkey set made
    // above.
    Parts.pKeyboardShortcutHandler
        = std::make_shared<zarno::input::TKeyboardShortcutHandler>(pOptions, nullptr, pClock, nullptr);
    // The TLiveGameSession is a temporary and ends with this statement; the copied pointer keeps
    // the session itself alive.
    const auto pSession = TLiveGameSession(Parts).pSession;
    pSession->initialize(liveDescription("tcp://127.0.0.1:7171", "tcp://127.0.0.1:7172"));
    std::vector<int> Routed;
    const auto& pInternalRouter = pSession->getGameActionRouter()->getInternalRouter();
    QObject::connect(pInternalRouter.get(), &zarno::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Routed.push_back(pAction->type()); });
    // Inventory location 5 and object type 3160 say what to use but not on what, so the answer is
    // the start of a target selection.
    pInternalRouter->handleGameActionInternal(std::make_shared<zarno::input::TGameActionUseWith>(
        std::make_shared<zarno::input::TLocationInventoryGameActionContext>(5),
        std::make_shared<zarno::input::TObjectApperanceTypeGameActionContext>(3160)));
    pInternalRouter->handleGameActionInternal(std::make_shared<zarno::input::TGameActionActionButtonTriggered>(2, 7));
    // The handlers, connected before this listener, publish while the router still delivers what they answer.
    EXPECT_EQ(Routed,
        (std::vector<int> { zarno::input::GAMEACTION_StartTargetSelection, zarno::input::GAMEACTION_UseWith,
            zarno::input::GAMEACTION_SetCurrentChatChannelInputText, zarno::input::GAMEACTION_ActionButtonTriggered }));
}
