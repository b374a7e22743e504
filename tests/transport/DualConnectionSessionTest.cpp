/*
 * Runs the client's pair of gameserver connections against a fake server on local addresses and
 * checks login, fallback, second connection, back-off, packet numbering and the end of a session.
 * Time is a manual clock, and the session acts on due times when it is updated, so the tests
 * alternate between advancing the clock, updating and waiting for socket events. updateUntil is
 * used where the session has to keep working during the wait, and waitUntil where just the sockets
 * may move. Connection 0 of the client is the protected one and 1 the unprotected one, while the
 * server counts connections in the order they arrive.
 */
#include "TTransportTestSession.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "protobuf/gameclient_session.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoop.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"
#include "support/TFakeXtea.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QUrl>

#include <vector>

using testsupport::TFakeGameServer;
using testsupport::TFakeServerMessage;
using transporttest::TTransportTestSession;
using zarno::network::EConnectionsUsed;
using zarno::network::TGameserverDualConnection;
using zarno::network::TGameserverNetworkPacketConnection;
using namespace zarno::protobuf::protocol;

namespace {

using EState = TGameserverNetworkPacketConnection::EConnectionState;
using TClientMessages = std::vector<TFakeGameServer::TClientMessage>;

// What the pair reported to the session, in order.
struct TPairReports
{
    // The lambdas write through this, so the object has to stay where it was built: a copy or a
    // moved one would not receive the reports. It is created before connectToGameserver, or the
    // first reports would be missed.
    explicit TPairReports(TGameserverDualConnection* pDual)
    {
        QObject::connect(pDual, &TGameserverDualConnection::connected,
            [this](const QUrl& Url) { Events.push_back("connected " + Url.toString()); });
        QObject::connect(pDual, &TGameserverDualConnection::secondaryConnected,
            [this](const QUrl& Url) { Events.push_back("secondary " + Url.toString()); });
        // A disconnect is counted as well as listed, so a test can wait for it and check that it
        // came once without searching Events.
        QObject::connect(pDual, &TGameserverDualConnection::disconnected, [this] {
            Events.push_back(QStringLiteral("disconnected"));
            ++Disconnects;
        });
        QObject::connect(pDual, &TGameserverDualConnection::error, [this](const QString& Text) {
            Events.push_back(QStringLiteral("error"));
            Errors.push_back(Text);
        });
        QObject::connect(pDual, &TGameserverDualConnection::connectionsUsedChanged,
            [this](EConnectionsUsed Used) { Used_.push_back(Used); });
    }

    // Matches the whole text, address included, so "secondary" alone finds nothing.
    bool has(const QString& Event) const { return std::find(Events.begin(), Events.end(), Event) != Events.end(); }

    std::vector<QString> Events;
    std::vector<QString> Errors;
    std::vector<EConnectionsUsed> Used_;
    int Disconnects = 0;
};

// A fake world on two addresses that plays the login.
struct TWorld
{
    TWorld()
    {
        // Set before listening, so that the server already plays the login when the first client
        // arrives. The checks are EXPECT because the ASSERT macros return from the function, which
        // a constructor does not allow.
        Server.setPlaysSession(true);
        EXPECT_TRUE(Server.listen());
        EXPECT_TRUE(Server.listenUnprotected());
    }

    TFakeGameServer Server;
};

QByteArray firstByteOf(const TFakeGameServer::TClientMessage& Message)
{
    // Gives an empty array for an empty message, so a comparison with a type byte fails instead of
    // reading past the end.
    return Message.Message.left(1);
}

// Logs in on the protected address.
void logIn(TTransportTestSession& Live, TWorld& World)
{
    // A failing ASSERT leaves this helper alone and not the test that called it, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    Live.connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] { return Live.isLoginSuccessful(); }));
    // The unprotected address is due a millisecond after the protected one.
    Live.clock().advanceMilliseconds(50);
}

// Logged in, then the server's offer opens the second connection, which logs in too.
void logInOnBothConnections(TTransportTestSession& Live, TWorld& World)
{
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    // The stability option has to be on before this; otherwise the offer is ignored and the wait
    // below runs out.
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(1); }));
}

// The highest number the sequence flow has seen on a connection, 0 when none.
quint32 lastNumberOn(const TTransportTestSession& Live, zarno::network::EConnectionType Type)
{
    // The sequence flow has no entry for a connection that has not delivered a numbered packet
    // yet, so a missing entry is read as 0.
    const auto& Numbers = Live.sequenceFlow().lastSequenceNumbers();
    const auto Found = Numbers.find(Type);
    return Found == Numbers.end() ? 0 : Found->second;
}

} // namespace

TEST(DualConnectionSession, HandshakeThenNumberedPackets)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));

    auto* pPeer = World.Server.connection(0);
    EXPECT_FALSE(pPeer->isUnprotected());
    EXPECT_EQ(pPeer->firstLine(), TTransportTestSession::WorldName.toLatin1());
    // Exactly one login arrived, and it returns the timestamp and random value of the server's
    // challenge, which ties it to this connection.
    ASSERT_EQ(World.Server.logins().size(), 1u);
    const testsupport::TFakeLogin& Login = World.Server.logins()[0];
    EXPECT_TRUE(Login.Valid);
    EXPECT_EQ(Login.Timestamp, TFakeGameServer::ChallengeTimestamp);
    EXPECT_EQ(Login.Random, TFakeGameServer::ChallengeRandom);
    EXPECT_EQ(Login.ConnectionType, 0) << "the login names the protected connection";
    EXPECT_EQ(World.Server.loginFrame(0)->HeaderWord, 0u) << "the clear login has sequence number 0";
    EXPECT_EQ(Reports.Events, (std::vector<QString> { "connected " + World.Server.url() }));
    // One change is reported in all: the unprotected address is never in use when the protected
    // one answers.
    EXPECT_EQ(Reports.Used_, (std::vector<EConnectionsUsed> { EConnectionsUsed::ProtectedOnly }));

    // The first own ping goes out at the first tick after the login, then two answers of the client's own.
    Live.update();
    Live.queue().sendPingBack(GameclientMessagePingBack());
    Live.queue().sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.clientMessages(0).size() == 3; }));
    const TClientMessages Sent = World.Server.clientMessages(0);
    EXPECT_EQ(Sent[0].SequenceNumber, 1u);
    EXPECT_EQ(firstByteOf(Sent[0]), "\x1D");
    EXPECT_EQ(Sent[1].SequenceNumber, 2u);
    EXPECT_EQ(Sent[2].SequenceNumber, 3u);
    EXPECT_EQ(firstByteOf(Sent[2]), "\x1E");
    EXPECT_EQ(World.Server.connectionCount(), 1) << "the option is off: one connection";
}

TEST(DualConnectionSession, ARefusedProtectedAddressFallsBackToTheUnprotectedOneAtTheNextTick)
{
    TFakeGameServer Server;
    Server.setPlaysSession(true);
    // One listener is enough: its address is handed to the session as the unprotected one, while
    // the protected address refuses. The login therefore has to name connection type 1.
    ASSERT_TRUE(Server.listen());
    TTransportTestSession Live(TFakeGameServer::refusedUrl(), Server.url());
    TPairReports Reports(&Live.dualConnection());
    testsupport::TLogCapture Log;
    Live.connectToGameserver();
    // No update happens during this wait, so the refusal is known to the socket but the session
    // has not acted on it. The clock and the updates that follow bring the second address into
    // play.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(0).getState() == EState::Idle; }));
    Live.clock().advanceMilliseconds(50);
    ASSERT_TRUE(Live.updateUntil([&] { return Live.isLoginSuccessful(); }));

    EXPECT_EQ(Reports.Events, (std::vector<QString> { "connected " + Server.url() }));
    EXPECT_EQ(Reports.Used_.back(), EConnectionsUsed::UnprotectedOnly);
    EXPECT_EQ(Server.logins().at(0).ConnectionType, 1);
    EXPECT_TRUE(Log.contains(QStringLiteral("Request connection to gameserver ") + Server.url()));
    EXPECT_TRUE(Log.contains(QStringLiteral(" was disconnected (")));
    EXPECT_FALSE(Log.contains(TTransportTestSession::WorldName)) << "the first line is not logged";
}

TEST(DualConnectionSession, TwoRefusedAddressesEndTheSessionOnceAndNothingIsRequestedAgain)
{
    TTransportTestSession Live(TFakeGameServer::refusedUrl(), TFakeGameServer::refusedUrl());
    TPairReports Reports(&Live.dualConnection());
    Live.connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] {
        // The clock moves on with every check, because the second address is not requested until
        // its time has come.
        Live.clock().advanceMilliseconds(50);
        return Reports.Disconnects > 0;
    }));
    for (int Tick = 0; Tick < 10; ++Tick) {
        // Ten rounds of 20 seconds cover 200 seconds on the session's clock, far longer than the
        // longest back-off of 16 seconds, so a planned retry would show up as a state other than
        // Idle.
        Live.clock().advanceMilliseconds(20000);
        Live.update();
        testsupport::processEventsFor(5);
        EXPECT_EQ(Live.connection(0).getState(), EState::Idle);
        EXPECT_EQ(Live.connection(1).getState(), EState::Idle);
    }
    // Two failed addresses still give one error and one disconnect, the error first.
    EXPECT_EQ(Reports.Events, (std::vector<QString> { "error", "disconnected" }));
    ASSERT_EQ(Reports.Errors.size(), 1u);
    EXPECT_FALSE(Reports.Errors[0].isEmpty());
    EXPECT_TRUE(Live.dualConnection().isClosed());
}

TEST(DualConnectionSession, WithTheOptionOnTheServersOfferOpensASecondConnection)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    // Switched on before the login, so the session already accepts a second connection when the
    // offer arrives.
    Live.setConnectionStabilityOption(true);
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    Live.update(); // ping 1 on the only connection

    // While the second connection logs in, a packet for both goes only on the encrypted one.
    QObject::connect(&Live.dualConnection(), &TGameserverDualConnection::secondaryConnected,
        [&Live] { Live.queue().sendPingBack(GameclientMessagePingBack()); });
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(1); }));

    auto* pSecond = World.Server.connection(1);
    EXPECT_TRUE(pSecond->isUnprotected());
    ASSERT_EQ(World.Server.secondaryLogins().size(), 1u);
    // The secondary login does not send the session key itself but its SHA-1 in upper-case hex,
    // followed by the token from the server's offer, unchanged.
    const QByteArray Hash
        = QCryptographicHash::hash(TTransportTestSession::SessionKey.toLatin1(), QCryptographicHash::Sha1)
              .toHex()
              .toUpper();
    EXPECT_TRUE(World.Server.secondaryLogins()[0].Valid);
    EXPECT_EQ(World.Server.secondaryLogins()[0].Texts, (std::vector<QByteArray> { Hash, "token-of-thornvale" }));
    EXPECT_EQ(World.Server.secondaryLogins()[0].ConnectionType, 1);
    EXPECT_EQ(World.Server.loginFrame(1)->HeaderWord, 0u);
    // One frame means the login and nothing else: the PingBack sent from the signal above did not
    // slip onto this connection.
    EXPECT_EQ(pSecond->receivedFrames().size(), 1u) << "the secondary login went on the second connection only";
    EXPECT_EQ(World.Server.logins().size(), 1u);
    EXPECT_TRUE(Reports.has("secondary " + World.Server.unprotectedUrl()));
    EXPECT_EQ(Reports.Used_.back(), EConnectionsUsed::Both);

    // The second connection takes encrypted packets once the server's first one came on it.
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Live.updateUntil([&] {
        return lastNumberOn(Live, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));
    Live.queue().sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !World.Server.clientMessages(1).empty(); }));
    // Connection 0 has the ping, the PingBack of the login phase and this last one, numbers 1 to
    // 3; connection 1 has just the last, also with number 3. A number belongs to the packet, not
    // to the connection, so the receiver can recognise the copy.
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.clientMessages(0).size() == 3; }));
    const TClientMessages First = World.Server.clientMessages(0);
    const TClientMessages Second = World.Server.clientMessages(1);
    EXPECT_EQ(First[1].SequenceNumber, 2u) << "sent while the second connection logged in";
    EXPECT_EQ(First[2].SequenceNumber, 3u);
    ASSERT_EQ(Second.size(), 1u);
    EXPECT_EQ(Second[0].SequenceNumber, 3u) << "the same number on both";
    EXPECT_EQ(Second[0].Message, First[2].Message);
    EXPECT_EQ(Reports.Disconnects, 0);
}

TEST(DualConnectionSession, WithTheOptionOffTheOfferIsIgnoredAndLosingTheConnectionEndsTheSession)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    // Half a second on the clock, in ten updates, gives the session ample chance to open a second
    // connection if it took the offer.
    for (int Tick = 0; Tick < 10; ++Tick) {
        Live.clock().advanceMilliseconds(50);
        Live.update();
        testsupport::processEventsFor(5);
    }
    EXPECT_EQ(World.Server.connectionCount(), 1);

    World.Server.connection(0)->close();
    // waitUntil does not update the session, so the closed socket is noticed here while the report
    // is still to come.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(0).getState() == EState::Idle; }));
    EXPECT_EQ(Reports.Disconnects, 0) << "reported at the next tick, not before";
    Live.update();
    EXPECT_EQ(Reports.Disconnects, 1);
    // A closed socket may or may not come with an error text; if it does, there must be exactly
    // one, and the disconnect has to be the last event either way.
    EXPECT_EQ(Reports.Errors.size(), Reports.has("error") ? 1u : 0u);
    EXPECT_EQ(Reports.Events.back(), "disconnected");
    Live.clock().advanceMilliseconds(60000);
    Live.update();
    testsupport::processEventsFor(20);
    EXPECT_EQ(World.Server.connectionCount(), 1) << "nothing is requested any more";
    EXPECT_EQ(Reports.Disconnects, 1);
}

TEST(DualConnectionSession, ALostSecondConnectionComesBackWithBackOffWhileTheSessionGoesOn)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    Live.setConnectionStabilityOption(true);
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Live, World));

    // Each loss before the connection carried an encrypted packet doubles the wait, up to 16 seconds.
    World.Server.stopListeningUnprotected();
    World.Server.connection(1)->abort();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(1).getState() == EState::Idle; }));
    // One round checks both edges of a wait: for 1000 ms the connection is still idle at 999 and
    // requested at 1000. The 16000 stands twice to show that the wait stops doubling there.
    for (const qint64 Delay : { 1000, 2000, 4000, 8000, 16000, 16000 }) {
        SCOPED_TRACE(Delay);
        // The wait is counted from the update that handles the loss, not from the loss itself, so
        // this has to run before the clock moves.
        Live.update(); // handles the loss now
        Live.clock().advanceMilliseconds(Delay - 1);
        Live.update();
        EXPECT_EQ(Live.connection(1).getState(), EState::Idle) << "requested too early";
        Live.clock().advanceMilliseconds(1);
        Live.update();
        ASSERT_EQ(Live.connection(1).getState(), EState::ConnectRequested) << "not requested when due";
        // The refused attempt has to come back to Idle before the next round, as that is the loss
        // which starts the next, longer wait.
        ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(1).getState() == EState::Idle; }));
    }
    EXPECT_EQ(Reports.Disconnects, 0);
    EXPECT_EQ(Live.connection(0).getState(), EState::Encrypted);

    // Back again, an encrypted packet on it clears the back-off: the next loss waits one second.
    ASSERT_TRUE(World.Server.resumeListeningUnprotected());
    Live.update();
    Live.clock().advanceMilliseconds(16000);
    // The server knows this connection as number 2: the refused attempts never reached it, and 0
    // and 1 were the first pair. For the client it is still connection 1.
    ASSERT_TRUE(Live.updateUntil([&] { return World.Server.isLoggedIn(2); }));
    World.Server.broadcast(QByteArray(1, '\x1E'));
    // A login alone does not clear the back-off, so the abort has to wait until the encrypted
    // packet has arrived on this connection.
    ASSERT_TRUE(Live.updateUntil([&] {
        return lastNumberOn(Live, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));
    World.Server.connection(2)->abort();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(1).getState() == EState::Idle; }));
    Live.update();
    // Idle at 999 ms and requested at 1000 ms: the wait is back at its first step instead of
    // staying at 16 seconds.
    Live.clock().advanceMilliseconds(999);
    Live.update();
    EXPECT_EQ(Live.connection(1).getState(), EState::Idle);
    Live.clock().advanceMilliseconds(1);
    Live.update();
    EXPECT_EQ(Live.connection(1).getState(), EState::ConnectRequested);
    EXPECT_EQ(Reports.Disconnects, 0);
}

TEST(DualConnectionSession, SwitchingTheOptionOffDropsTheUnprotectedConnection)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    Live.setConnectionStabilityOption(true);
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Live, World));

    Live.setConnectionStabilityOption(false);
    // The client closes the unprotected socket itself; the protected one stays open, and the
    // session goes on without a disconnect.
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.connection(1)->isClosedByClient(); }));
    ASSERT_TRUE(Live.updateUntil([&] { return Reports.Used_.back() == EConnectionsUsed::ProtectedOnly; }));
    EXPECT_FALSE(World.Server.connection(0)->isClosedByClient());
    EXPECT_EQ(Reports.Disconnects, 0);
    // A minute is well beyond the longest back-off, so a close treated as a loss would have led to
    // a third connection by now.
    Live.clock().advanceMilliseconds(60000);
    Live.update();
    testsupport::processEventsFor(20);
    EXPECT_EQ(World.Server.connectionCount(), 2) << "no new second connection with the option off";
}

TEST(DualConnectionSession, APingInAPacketOnBothConnectionsIsAnsweredOnceAndOncePerConnection)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    Live.setConnectionStabilityOption(true);
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Live, World));
    std::vector<std::pair<quint32, zarno::network::EConnectionType>> Reported;
    QObject::connect(&Live.networkQuality(),
        &zarno::network::TNetworkQualityProtocolMessageHandler::pingMessageReceived,
        [&](quint32 Number, zarno::network::EConnectionType Type) { Reported.emplace_back(Number, Type); });

    // Both connections carry an encrypted packet first, so that both take encrypted packets to send.
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Live.updateUntil([&] {
        return lastNumberOn(Live, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));

    // Packet k holds two Pings; its unprotected copy comes late, after packet k + 1 was dispatched.
    const quint32 K = World.Server.lastSequenceNumber() + 1;
    // The next packets are numbered by hand, so the server's own counter is moved past both. With
    // a last number of 7, K is 8, the counter becomes 9 and the client expects 10, that is K + 2,
    // after them.
    World.Server.setLastSequenceNumber(K + 1);
    const QByteArray TwoPings("\x1D\x1D");
    World.Server.sendNumbered(0, K, TwoPings);
    World.Server.sendNumbered(0, K + 1, QByteArray(1, '\x1E'));
    // The copies may go out on connection 1 only when the client has moved past K + 1; sent
    // sooner, they could arrive first and the test would no longer show a late copy.
    ASSERT_TRUE(Live.updateUntil([&] { return Live.sequenceFlow().nextSequenceNumber() == K + 2; }));
    World.Server.sendNumbered(1, K, TwoPings);
    World.Server.sendNumbered(1, K + 1, QByteArray(1, '\x1E'));
    // Collects the sequence numbers of the messages on one connection that start with the given
    // type byte. Other traffic, such as the client's own pings, is left out and does not disturb
    // the counts.
    const auto answers = [&](int Connection, char Type) {
        std::vector<quint32> Numbers;
        for (const auto& Message : World.Server.clientMessages(Connection)) {
            if (Message.Message.startsWith(Type)) {
                Numbers.push_back(Message.SequenceNumber);
            }
        }
        return Numbers;
    };
    ASSERT_TRUE(Live.updateUntil([&] { return answers(1, '\x1C').size() >= 2; }));
    // The extra time lets surplus answers arrive, so the exact counts below would catch them.
    testsupport::processEventsFor(50);
    // The PingBacks are numbered and go on both; each connection's two connection answers carry 0 and name it.
    EXPECT_EQ(answers(0, '\x1E').size(), 2u);
    // Equal lists mean that the same two PingBacks went out on both connections; the late copy of
    // packet K did not add another pair.
    EXPECT_EQ(answers(0, '\x1E'), answers(1, '\x1E'));
    EXPECT_EQ(answers(0, '\x1C'), (std::vector<quint32> { 0, 0 }));
    EXPECT_EQ(answers(1, '\x1C'), (std::vector<quint32> { 0, 0 }));
    for (const auto& Message : World.Server.clientMessages(1)) {
        if (Message.Message.startsWith('\x1C')) {
            EXPECT_EQ(Message.Message, QByteArray(1, '\x1C')) << "the connection is chosen, not written";
        }
    }
    // Four Ping bytes arrived over the two connections but two reports are made, the first for the
    // copy on the protected connection.
    ASSERT_EQ(Reported.size(), 2u);
    EXPECT_EQ(Reported[0], std::make_pair(K, zarno::network::EConnectionType::Protected));
}

TEST(DualConnectionSession, APacketThatCannotBeDecryptedEndsTheSessionOnce)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    TPairReports Reports(&Live.dualConnection());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    // Whole blocks under the session's key whose inner length claims more than they hold: a failure of the
    // packet's raw data, after it was put in sequence, which no later packet of the session could be trusted after.
    const QByteArray Block = QByteArray::fromHex("ffff") + QByteArray(14, '\x42');
    // The frame takes the next number in line, so it is processed at once and not held back or
    // dropped because of its number.
    World.Server.connection(0)->send(testsupport::TFakeFrameCodec::frame(
        World.Server.lastSequenceNumber() + 1, testsupport::TFakeXtea::encrypt(Block, World.Server.key())));
    // No update is needed for this report: unlike a lost socket, bad packet data ends the session
    // while the packet is being handled.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Reports.Disconnects > 0; }));
    EXPECT_EQ(Reports.Events.back(), "disconnected");
    ASSERT_EQ(Reports.Errors.size(), 1u);
    EXPECT_FALSE(Reports.Errors[0].isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.connection(0)->isClosedByClient(); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.connection(0).getState() == EState::Idle; }));
    // By now the socket is idle too. These updates give the session the chance to report that loss
    // as well, which it must not do, since the session has already ended.
    Live.update();
    Live.clock().advanceMilliseconds(60000);
    Live.update();
    EXPECT_EQ(Reports.Disconnects, 1) << "the later socket loss is only logged";
    EXPECT_EQ(Reports.Errors.size(), 1u);
    EXPECT_EQ(World.Server.connectionCount(), 1);
}

TEST(DualConnectionSession, ClientMessagesGoOutOnlyWhileAConnectionIsInUseAndARefusedOneIsDropped)
{
    TWorld World;
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    // Sent before any connection exists, this message has to be lost: it is neither kept for later
    // nor does it use up a number.
    Live.queue().sendPingBack(GameclientMessagePingBack());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    EXPECT_TRUE(World.Server.clientMessages(0).empty()) << "nothing was in use before the connection";

    // A login whose block exceeds the key is refused by the client's processor; nothing leaves.
    testsupport::TLogCapture Log;
    GameclientMessageLogin TooLong;
    TooLong.mutable_encrypted_block()->set_character_name(std::string(200, 'w'));
    Live.queue().sendLogin(TooLong);
    EXPECT_EQ(Log.messages().filter(QStringLiteral("dropped:")).size(), 1);
    // The session is not updated between the login and the end of this test. An update would send
    // the client's own ping, which would take number 1 and spoil the count.
    Live.queue().sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !World.Server.clientMessages(0).empty(); }));
    testsupport::processEventsFor(20);
    const TClientMessages Sent = World.Server.clientMessages(0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].SequenceNumber, 1u) << "the refused message took no number";
}

TEST(DualConnectionSession, OwnPingsAreMeasuredFromTheServersAnswer)
{
    TWorld World;
    // Without this the server leaves the client's pings unanswered and nothing could be measured.
    World.Server.setAnswersPings(true);
    TTransportTestSession Live(World.Server.url(), World.Server.unprotectedUrl());
    ASSERT_NO_FATAL_FAILURE(logIn(Live, World));
    // The first update after the login sends the ping and fixes its start time on the manual
    // clock.
    Live.update();
    // The answer is on its way while 120 ms pass on the session's clock.
    Live.clock().advanceMilliseconds(120);
    // The answer is read during this wait, when the clock already shows 120 ms more. As the clock
    // moves by hand alone, the result is exactly 120; waiting before the advance would give 0.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Live.networkQuality().isPingMeasured(); }));
    EXPECT_EQ(Live.networkQuality().getPing(), 120);
    const TClientMessages Sent = World.Server.clientMessages(0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(firstByteOf(Sent[0]), "\x1D");
}
