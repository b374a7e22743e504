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
#include "support/transport/TTransportHarness.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <vector>

using testsupport::TFakeGameServer;
using testsupport::TFakeServerMessage;
using testsupport::TTransportHarness;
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
    explicit TPairReports(TGameserverDualConnection* pDual)
    {
        QObject::connect(pDual, &TGameserverDualConnection::connected,
            [this](const QUrl& Url) { Events.push_back("connected " + Url.toString()); });
        QObject::connect(pDual, &TGameserverDualConnection::secondaryConnected,
            [this](const QUrl& Url) { Events.push_back("secondary " + Url.toString()); });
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
        Server.setPlaysSession(true);
        EXPECT_TRUE(Server.listen());
        EXPECT_TRUE(Server.listenUnprotected());
    }

    TFakeGameServer Server;
};

QByteArray firstByteOf(const TFakeGameServer::TClientMessage& Message)
{
    return Message.Message.left(1);
}

// Logs in on the protected address.
void logIn(TTransportHarness& Harness, TWorld& World)
{
    Harness.connectToGameserver(World.Server.url(), World.Server.unprotectedUrl());
    ASSERT_TRUE(Harness.tickUntil([&] { return Harness.isLoginSuccessful(); }));
    // The unprotected address is due a millisecond after the protected one.
    Harness.pClock->advanceMilliseconds(50);
}

// Logged in, then the server's offer opens the second connection, which logs in too.
void logInOnBothConnections(TTransportHarness& Harness, TWorld& World)
{
    logIn(Harness, World);
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    ASSERT_TRUE(Harness.tickUntil([&] { return World.Server.isLoggedIn(1); }));
}

// The highest number the sequence flow has seen on a connection, 0 when none.
quint32 lastNumberOn(const TTransportHarness& Harness, zarno::network::EConnectionType Type)
{
    const auto& Numbers = Harness.pSequenceFlow->lastSequenceNumbers();
    const auto Found = Numbers.find(Type);
    return Found == Numbers.end() ? 0 : Found->second;
}

} // namespace

TEST(DualConnectionSession, HandshakeThenNumberedPackets)
{
    TWorld World;
    TTransportHarness Harness;
    TPairReports Reports(Harness.pDualConnection.get());
    logIn(Harness, World);

    auto* pPeer = World.Server.connection(0);
    EXPECT_FALSE(pPeer->isUnprotected());
    EXPECT_EQ(pPeer->firstLine(), "Harrowgate line");
    ASSERT_EQ(World.Server.logins().size(), 1u);
    const testsupport::TFakeLogin& Login = World.Server.logins()[0];
    EXPECT_TRUE(Login.Valid);
    EXPECT_EQ(Login.Timestamp, TFakeGameServer::ChallengeTimestamp);
    EXPECT_EQ(Login.Random, TFakeGameServer::ChallengeRandom);
    EXPECT_EQ(Login.ConnectionType, 0) << "the login names the protected connection";
    EXPECT_EQ(World.Server.loginFrame(0)->HeaderWord, 0u) << "the clear login has sequence number 0";
    EXPECT_EQ(Reports.Events, (std::vector<QString> { "connected " + World.Server.url() }));
    EXPECT_EQ(Reports.Used_, (std::vector<EConnectionsUsed> { EConnectionsUsed::ProtectedOnly }));

    // The first own ping goes out at the first tick after the login, then two answers of the client's own.
    Harness.tick();
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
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
    ASSERT_TRUE(Server.listen());
    TTransportHarness Harness;
    TPairReports Reports(Harness.pDualConnection.get());
    testsupport::TLogCapture Log;
    Harness.connectToGameserver(TFakeGameServer::refusedUrl(), Server.url());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pFirstConnection->getState() == EState::Idle; }));
    Harness.pClock->advanceMilliseconds(50);
    ASSERT_TRUE(Harness.tickUntil([&] { return Harness.isLoginSuccessful(); }));

    EXPECT_EQ(Reports.Events, (std::vector<QString> { "connected " + Server.url() }));
    EXPECT_EQ(Reports.Used_.back(), EConnectionsUsed::UnprotectedOnly);
    EXPECT_EQ(Server.logins().at(0).ConnectionType, 1);
    EXPECT_TRUE(Log.contains(QStringLiteral("Request connection to gameserver ") + Server.url()));
    EXPECT_TRUE(Log.contains(QStringLiteral(" was disconnected (")));
    EXPECT_FALSE(Log.contains(QStringLiteral("Harrowgate line"))) << "the first line is not logged";
}

TEST(DualConnectionSession, TwoRefusedAddressesEndTheSessionOnceAndNothingIsRequestedAgain)
{
    TTransportHarness Harness;
    TPairReports Reports(Harness.pDualConnection.get());
    Harness.connectToGameserver(TFakeGameServer::refusedUrl(), TFakeGameServer::refusedUrl());
    ASSERT_TRUE(Harness.tickUntil([&] {
        Harness.pClock->advanceMilliseconds(50);
        return Reports.Disconnects > 0;
    }));
    for (int Tick = 0; Tick < 10; ++Tick) {
        Harness.pClock->advanceMilliseconds(20000);
        Harness.tick();
        testsupport::processEventsFor(5);
        EXPECT_EQ(Harness.pFirstConnection->getState(), EState::Idle);
        EXPECT_EQ(Harness.pSecondConnection->getState(), EState::Idle);
    }
    EXPECT_EQ(Reports.Events, (std::vector<QString> { "error", "disconnected" }));
    ASSERT_EQ(Reports.Errors.size(), 1u);
    EXPECT_FALSE(Reports.Errors[0].isEmpty());
    EXPECT_TRUE(Harness.pDualConnection->isClosed());
}

TEST(DualConnectionSession, WithTheOptionOnTheServersOfferOpensASecondConnection)
{
    TWorld World;
    TTransportHarness Harness;
    Harness.setConnectionStabilityOption(true);
    TPairReports Reports(Harness.pDualConnection.get());
    logIn(Harness, World);
    Harness.tick(); // ping 1 on the only connection

    // While the second connection logs in, a packet for both goes only on the encrypted one.
    QObject::connect(Harness.pDualConnection.get(), &TGameserverDualConnection::secondaryConnected,
        [&Harness] { Harness.pQueue->sendPingBack(GameclientMessagePingBack()); });
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    ASSERT_TRUE(Harness.tickUntil([&] { return World.Server.isLoggedIn(1); }));

    auto* pSecond = World.Server.connection(1);
    EXPECT_TRUE(pSecond->isUnprotected());
    ASSERT_EQ(World.Server.secondaryLogins().size(), 1u);
    EXPECT_EQ(
        World.Server.secondaryLogins()[0].Texts, (std::vector<QByteArray> { "c0ffee-hash", "token-of-thornvale" }));
    EXPECT_EQ(World.Server.secondaryLogins()[0].ConnectionType, 1);
    EXPECT_EQ(World.Server.loginFrame(1)->HeaderWord, 0u);
    EXPECT_EQ(pSecond->receivedFrames().size(), 1u) << "the secondary login went on the second connection only";
    EXPECT_EQ(World.Server.logins().size(), 1u);
    EXPECT_TRUE(Reports.has("secondary " + World.Server.unprotectedUrl()));
    EXPECT_EQ(Reports.Used_.back(), EConnectionsUsed::Both);

    // The second connection takes encrypted packets once the server's first one came on it.
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Harness.tickUntil([&] {
        return lastNumberOn(Harness, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !World.Server.clientMessages(1).empty(); }));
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
    TTransportHarness Harness;
    TPairReports Reports(Harness.pDualConnection.get());
    logIn(Harness, World);
    World.Server.broadcast(TFakeServerMessage(0x0B).string("token-of-thornvale"));
    for (int Tick = 0; Tick < 10; ++Tick) {
        Harness.pClock->advanceMilliseconds(50);
        Harness.tick();
        testsupport::processEventsFor(5);
    }
    EXPECT_EQ(World.Server.connectionCount(), 1);

    World.Server.connection(0)->close();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pFirstConnection->getState() == EState::Idle; }));
    EXPECT_EQ(Reports.Disconnects, 0) << "reported at the next tick, not before";
    Harness.tick();
    EXPECT_EQ(Reports.Disconnects, 1);
    EXPECT_EQ(Reports.Errors.size(), Reports.has("error") ? 1u : 0u);
    EXPECT_EQ(Reports.Events.back(), "disconnected");
    Harness.pClock->advanceMilliseconds(60000);
    Harness.tick();
    testsupport::processEventsFor(20);
    EXPECT_EQ(World.Server.connectionCount(), 1) << "nothing is requested any more";
    EXPECT_EQ(Reports.Disconnects, 1);
}

TEST(DualConnectionSession, ALostSecondConnectionComesBackWithBackOffWhileTheSessionGoesOn)
{
    TWorld World;
    TTransportHarness Harness;
    Harness.setConnectionStabilityOption(true);
    TPairReports Reports(Harness.pDualConnection.get());
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Harness, World));

    // Each loss before the connection carried an encrypted packet doubles the wait, up to 16 seconds.
    World.Server.stopListeningUnprotected();
    World.Server.connection(1)->abort();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pSecondConnection->getState() == EState::Idle; }));
    for (const qint64 Delay : { 1000, 2000, 4000, 8000, 16000, 16000 }) {
        SCOPED_TRACE(Delay);
        Harness.tick(); // handles the loss now
        Harness.pClock->advanceMilliseconds(Delay - 1);
        Harness.tick();
        EXPECT_EQ(Harness.pSecondConnection->getState(), EState::Idle) << "requested too early";
        Harness.pClock->advanceMilliseconds(1);
        Harness.tick();
        ASSERT_EQ(Harness.pSecondConnection->getState(), EState::ConnectRequested) << "not requested when due";
        ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pSecondConnection->getState() == EState::Idle; }));
    }
    EXPECT_EQ(Reports.Disconnects, 0);
    EXPECT_EQ(Harness.pFirstConnection->getState(), EState::Encrypted);

    // Back again, an encrypted packet on it clears the back-off: the next loss waits one second.
    ASSERT_TRUE(World.Server.resumeListeningUnprotected());
    Harness.tick();
    Harness.pClock->advanceMilliseconds(16000);
    ASSERT_TRUE(Harness.tickUntil([&] { return World.Server.isLoggedIn(2); }));
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Harness.tickUntil([&] {
        return lastNumberOn(Harness, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));
    World.Server.connection(2)->abort();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pSecondConnection->getState() == EState::Idle; }));
    Harness.tick();
    Harness.pClock->advanceMilliseconds(999);
    Harness.tick();
    EXPECT_EQ(Harness.pSecondConnection->getState(), EState::Idle);
    Harness.pClock->advanceMilliseconds(1);
    Harness.tick();
    EXPECT_EQ(Harness.pSecondConnection->getState(), EState::ConnectRequested);
    EXPECT_EQ(Reports.Disconnects, 0);
}

TEST(DualConnectionSession, SwitchingTheOptionOffDropsTheUnprotectedConnection)
{
    TWorld World;
    TTransportHarness Harness;
    Harness.setConnectionStabilityOption(true);
    TPairReports Reports(Harness.pDualConnection.get());
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Harness, World));

    Harness.setConnectionStabilityOption(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.connection(1)->isClosedByClient(); }));
    ASSERT_TRUE(Harness.tickUntil([&] { return Reports.Used_.back() == EConnectionsUsed::ProtectedOnly; }));
    EXPECT_FALSE(World.Server.connection(0)->isClosedByClient());
    EXPECT_EQ(Reports.Disconnects, 0);
    Harness.pClock->advanceMilliseconds(60000);
    Harness.tick();
    testsupport::processEventsFor(20);
    EXPECT_EQ(World.Server.connectionCount(), 2) << "no new second connection with the option off";
}

TEST(DualConnectionSession, APingInAPacketOnBothConnectionsIsAnsweredOnceAndOncePerConnection)
{
    TWorld World;
    TTransportHarness Harness;
    Harness.setConnectionStabilityOption(true);
    ASSERT_NO_FATAL_FAILURE(logInOnBothConnections(Harness, World));
    std::vector<std::pair<quint32, zarno::network::EConnectionType>> Reported;
    QObject::connect(Harness.pNetworkQuality.get(),
        &zarno::network::TNetworkQualityProtocolMessageHandler::pingMessageReceived,
        [&](quint32 Number, zarno::network::EConnectionType Type) { Reported.emplace_back(Number, Type); });

    // Both connections carry an encrypted packet first, so that both take encrypted packets to send.
    World.Server.broadcast(QByteArray(1, '\x1E'));
    ASSERT_TRUE(Harness.tickUntil([&] {
        return lastNumberOn(Harness, zarno::network::EConnectionType::Unprotected) == World.Server.lastSequenceNumber();
    }));

    // Packet k holds two Pings; its unprotected copy comes late, after packet k + 1 was dispatched.
    const quint32 K = World.Server.lastSequenceNumber() + 1;
    World.Server.setLastSequenceNumber(K + 1);
    const QByteArray TwoPings("\x1D\x1D");
    World.Server.sendNumbered(0, K, TwoPings);
    World.Server.sendNumbered(0, K + 1, QByteArray(1, '\x1E'));
    ASSERT_TRUE(Harness.tickUntil([&] { return Harness.pSequenceFlow->nextSequenceNumber() == K + 2; }));
    World.Server.sendNumbered(1, K, TwoPings);
    World.Server.sendNumbered(1, K + 1, QByteArray(1, '\x1E'));
    const auto answers = [&](int Connection, char Type) {
        std::vector<quint32> Numbers;
        for (const auto& Message : World.Server.clientMessages(Connection)) {
            if (Message.Message.startsWith(Type)) {
                Numbers.push_back(Message.SequenceNumber);
            }
        }
        return Numbers;
    };
    ASSERT_TRUE(Harness.tickUntil([&] { return answers(1, '\x1C').size() >= 2; }));
    testsupport::processEventsFor(50);
    // The PingBacks are numbered and go on both; each connection's two connection answers carry 0 and name it.
    EXPECT_EQ(answers(0, '\x1E').size(), 2u);
    EXPECT_EQ(answers(0, '\x1E'), answers(1, '\x1E'));
    EXPECT_EQ(answers(0, '\x1C'), (std::vector<quint32> { 0, 0 }));
    EXPECT_EQ(answers(1, '\x1C'), (std::vector<quint32> { 0, 0 }));
    for (const auto& Message : World.Server.clientMessages(1)) {
        if (Message.Message.startsWith('\x1C')) {
            EXPECT_EQ(Message.Message, QByteArray(1, '\x1C')) << "the connection is chosen, not written";
        }
    }
    ASSERT_EQ(Reported.size(), 2u);
    EXPECT_EQ(Reported[0], std::make_pair(K, zarno::network::EConnectionType::Protected));
}

TEST(DualConnectionSession, APacketThatCannotBeDecryptedEndsTheSessionOnce)
{
    TWorld World;
    TTransportHarness Harness;
    TPairReports Reports(Harness.pDualConnection.get());
    logIn(Harness, World);
    // Whole blocks under the session's key whose inner length claims more than they hold: a failure of the
    // packet's raw data, after it was put in sequence, which no later packet of the session could be trusted after.
    const QByteArray Block = QByteArray::fromHex("ffff") + QByteArray(14, '\x42');
    World.Server.connection(0)->send(testsupport::TFakeFrameCodec::frame(
        World.Server.lastSequenceNumber() + 1, testsupport::TFakeXtea::encrypt(Block, World.Server.key())));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Reports.Disconnects > 0; }));
    EXPECT_EQ(Reports.Events.back(), "disconnected");
    ASSERT_EQ(Reports.Errors.size(), 1u);
    EXPECT_FALSE(Reports.Errors[0].isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return World.Server.connection(0)->isClosedByClient(); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pFirstConnection->getState() == EState::Idle; }));
    Harness.tick();
    Harness.pClock->advanceMilliseconds(60000);
    Harness.tick();
    EXPECT_EQ(Reports.Disconnects, 1) << "the later socket loss is only logged";
    EXPECT_EQ(Reports.Errors.size(), 1u);
    EXPECT_EQ(World.Server.connectionCount(), 1);
}

TEST(DualConnectionSession, ClientMessagesGoOutOnlyWhileAConnectionIsInUseAndARefusedOneIsDropped)
{
    TWorld World;
    TTransportHarness Harness;
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
    logIn(Harness, World);
    EXPECT_TRUE(World.Server.clientMessages(0).empty()) << "nothing was in use before the connection";

    // A login whose block exceeds the key is refused by the client's processor; nothing leaves.
    GameclientMessageLogin TooLong;
    TooLong.mutable_encrypted_block()->set_character_name(std::string(200, 'w'));
    Harness.pQueue->sendLogin(TooLong);
    EXPECT_EQ(Harness.refusedClientMessages(), 1);
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !World.Server.clientMessages(0).empty(); }));
    testsupport::processEventsFor(20);
    const TClientMessages Sent = World.Server.clientMessages(0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].SequenceNumber, 1u) << "the refused message took no number";
}

TEST(DualConnectionSession, OwnPingsAreMeasuredFromTheServersAnswer)
{
    TWorld World;
    World.Server.setAnswersPings(true);
    TTransportHarness Harness;
    logIn(Harness, World);
    Harness.tick();
    // The answer is on its way while 120 ms pass on the session's clock.
    Harness.pClock->advanceMilliseconds(120);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Harness.pNetworkQuality->isPingMeasured(); }));
    EXPECT_EQ(Harness.pNetworkQuality->getPing(), 120);
    const TClientMessages Sent = World.Server.clientMessages(0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(firstByteOf(Sent[0]), "\x1D");
}
