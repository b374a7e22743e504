#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverTCPConnection.h"
#include "support/EventLoop.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

#include <stdexcept>
#include <vector>

using namespace zarno::network;
using testsupport::TFakeFrameCodec;
using testsupport::TFakeGameServer;
using testsupport::waitUntil;
using EState = TGameserverNetworkPacketConnection::EConnectionState;

namespace {

// A client connection to the fake server, recording what it reports in the order it reports it.
class PacketConnection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.listen());
        pSocket = std::make_shared<QTcpSocket>();
        pTCPConnection = std::make_shared<TGameserverTCPConnection>(pSocket);
        pConnection = std::make_shared<TGameserverNetworkPacketConnection>(pTCPConnection);
        QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived,
            [this](const TGameserverNetworkPacket& Packet) { Packets.push_back(Packet); });
        QObject::connect(
            pConnection.get(), &TGameserverNetworkPacketConnection::connected, [this] { Events << "connected"; });
        QObject::connect(
            pConnection.get(), &TGameserverNetworkPacketConnection::disconnected, [this] { Events << "disconnected"; });
        QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::error,
            [this](const QString& Text) { Events << "error: " + Text; });
    }

    testsupport::TFakeGameServerConnection* connectClient(const QString& FirstLine = QStringLiteral("line"))
    {
        pConnection->connectToGameserver(QUrl(Server.url()), FirstLine);
        if (!Server.waitForConnections(Server.connectionCount() + 1)) {
            return nullptr;
        }
        auto* pPeer = Server.connection(Server.connectionCount() - 1);
        return waitUntil([pPeer] { return pPeer->hasFirstLine(); }) ? pPeer : nullptr;
    }

    bool waitForPackets(size_t Count)
    {
        return waitUntil([this, Count] { return Packets.size() >= Count; });
    }
    bool waitForDisconnect()
    {
        return waitUntil([this] { return Events.contains("disconnected"); });
    }

    std::vector<TGameserverNetworkPacket> Packets;
    QStringList Events;
    TFakeGameServer Server;
    std::shared_ptr<QTcpSocket> pSocket;
    std::shared_ptr<TGameserverTCPConnection> pTCPConnection;
    std::shared_ptr<TGameserverNetworkPacketConnection> pConnection;
};

} // namespace

TEST_F(PacketConnection, ConnectSetsSocketOptionsThenWritesTheFirstLineUnframed)
{
    qint64 PendingAtConnected = -1;
    QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::connected,
        [this, &PendingAtConnected] { PendingAtConnected = pSocket->bytesToWrite(); });
    auto* pPeer = connectClient(QStringLiteral("first line"));
    ASSERT_TRUE(pPeer);
    EXPECT_EQ(pPeer->firstLine(), "first line");
    EXPECT_TRUE(pPeer->pendingBytes().isEmpty());
    EXPECT_TRUE(pPeer->receivedFrames().empty());
    EXPECT_EQ(PendingAtConnected, 0); // receivers of connected run before the line goes out
    EXPECT_EQ(pSocket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    EXPECT_EQ(pSocket->socketOption(QAbstractSocket::KeepAliveOption).toInt(), 0);
    EXPECT_EQ(pConnection->getUrl(), QUrl(Server.url()));
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(Events, QStringList { "connected" });
}

TEST_F(PacketConnection, EmptyFirstLineIsTheSingleByteLineFeed)
{
    auto* pPeer = connectClient(QString());
    ASSERT_TRUE(pPeer);
    EXPECT_TRUE(pPeer->firstLine().isEmpty());
    EXPECT_TRUE(pPeer->pendingBytes().isEmpty());
}

TEST_F(PacketConnection, StatesFollowConnectLoginFirstAnswerAndClose)
{
    EXPECT_EQ(pConnection->getState(), EState::Idle);
    EXPECT_TRUE(pConnection->isUnconnected());
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    EXPECT_EQ(pConnection->getState(), EState::ConnectRequested);

    // The server's challenge arrives in clear.
    pPeer->send(Server.makeClearFrame(0, "challenge"));
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(Packets[0].Encryption, EPacketEncryption::Unencrypted);

    // Only the clear login moves the state on.
    TGameserverNetworkPacket Other(TGameserverNetworkPacket::OriginClient, "x");
    Other.Encryption = EPacketEncryption::Encrypted;
    pConnection->sendPacket(Other);
    EXPECT_EQ(pConnection->getState(), EState::ConnectRequested);
    TGameserverNetworkPacket Login(TGameserverNetworkPacket::OriginClient, "login");
    Login.Encryption = EPacketEncryption::UnencryptedLogin;
    pConnection->sendPacket(Login);
    EXPECT_EQ(pConnection->getState(), EState::LoginSent);

    pPeer->send(Server.makeEncryptedFrame(1, "welcome"));
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(Packets[1].Encryption, EPacketEncryption::Encrypted);
    EXPECT_EQ(pConnection->getState(), EState::Encrypted);

    ASSERT_TRUE(waitUntil([pPeer] { return pPeer->receivedFrames().size() == 2; }));
    EXPECT_EQ(pPeer->receivedFrames()[1].Payload, "login");

    pPeer->close();
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(pConnection->getState(), EState::Idle);
    EXPECT_TRUE(pConnection->isUnconnected());
}

TEST_F(PacketConnection, RefusedConnectionReportsAnErrorAndGoesIdle)
{
    const QString Url = QStringLiteral("tcp://127.0.0.1:%1").arg(Server.port());
    Server.stopListening();
    pConnection->connectToGameserver(QUrl(Url), "line");
    EXPECT_EQ(pConnection->getState(), EState::ConnectRequested);
    ASSERT_TRUE(waitUntil([this] { return !Events.isEmpty(); }));
    EXPECT_TRUE(Events.first().startsWith("error: ")) << Events.join('|').toStdString();
    EXPECT_EQ(pConnection->getState(), EState::Idle);
}

TEST_F(PacketConnection, FramesArriveWholeWhateverTheWritesLookLike)
{
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    // Two frames in one write, then one frame byte by byte, each byte on its own event-loop turn.
    pPeer->send(TFakeFrameCodec::frame(1, "one") + TFakeFrameCodec::frame(0x80000002u, ""));
    pPeer->sendInPieces(TFakeFrameCodec::frame(0x40000003u, "three"), 1, 2);
    ASSERT_TRUE(waitForPackets(3));
    EXPECT_EQ(Packets[0].Data, "one");
    EXPECT_TRUE(Packets[1].Data.isEmpty());
    EXPECT_EQ(Packets[1].Compression, EPacketCompression::PerPacket);
    EXPECT_EQ(Packets[2].Data, "three");
    EXPECT_EQ(Packets[2].SequenceNumber, 3u);
    EXPECT_EQ(Packets[2].Compression, EPacketCompression::Stream);
}

TEST_F(PacketConnection, PacketsGoOutAsFramesWithTheirWholeSequenceNumber)
{
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, "data");
    Packet.SequenceNumber = 1u << 30;
    pConnection->sendPacket(Packet);
    ASSERT_TRUE(waitUntil([pPeer] { return pPeer->receivedFrames().size() == 1; }));
    EXPECT_EQ(pPeer->receivedFrames()[0].Length, 8);
    EXPECT_EQ(pPeer->receivedFrames()[0].HeaderWord, 1u << 30);
    EXPECT_EQ(pPeer->receivedFrames()[0].Payload, "data");
}

TEST_F(PacketConnection, BrokenFrameLengthClosesTheConnectionOnce)
{
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    pPeer->send(TFakeFrameCodec::frame(1, "good") + TFakeFrameCodec::frameWithLength(2, 2, "")
        + TFakeFrameCodec::frame(3, "never"));
    ASSERT_TRUE(waitForDisconnect());
    testsupport::processEventsFor(50);
    ASSERT_EQ(Packets.size(), 1u);
    EXPECT_EQ(Events, (QStringList { "connected", "error: Invalid packet length 2", "disconnected" }));
    EXPECT_EQ(pConnection->getState(), EState::Idle);
    EXPECT_TRUE(waitUntil([pPeer] { return pPeer->isClosedByClient(); }));
}

TEST_F(PacketConnection, GarbageIsAFailureOfTheConnectionNotOfTheProgram)
{
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    pPeer->send(TFakeFrameCodec::frameWithLength(0, 0, ""));
    pPeer->sendGarbage(100);
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(Events.size(), 3);
    EXPECT_TRUE(Packets.empty());
}

TEST_F(PacketConnection, FailingReceiverClosesTheConnectionThroughTheLossPath)
{
    QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived,
        [] { throw std::runtime_error("cannot handle this packet"); });
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    pPeer->send(TFakeFrameCodec::frame(1, "a") + TFakeFrameCodec::frame(2, "b"));
    ASSERT_TRUE(waitForDisconnect());
    testsupport::processEventsFor(50);
    EXPECT_EQ(Packets.size(), 1u);
    EXPECT_EQ(Events, (QStringList { "connected", "error: cannot handle this packet", "disconnected" }));
}

// The loss's text goes on whole to the session, which shows it; the log quotes it on one line, cut to its bound.
TEST_F(PacketConnection, TheLossIsLoggedWithItsTextCutAndReportedWhole)
{
    const std::string Reason = "first line\n" + std::string(300, 'r');
    QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived,
        [&Reason] { throw std::runtime_error(Reason); });
    testsupport::TLogCapture Log;
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    pPeer->send(TFakeFrameCodec::frame(1, "a"));
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_TRUE(Events.contains("error: " + QString::fromStdString(Reason))) << "reported whole";
    const QStringList Lines = Log.messages().filter(QStringLiteral(" lost: "));
    ASSERT_EQ(Lines.size(), 1) << Log.messages().join('|').toStdString();
    EXPECT_TRUE(Lines[0].endsWith(QStringLiteral(" lost: \"first line\\n") + QString(109, QLatin1Char('r'))
        + QStringLiteral("\" cut from 311 characters")))
        << Lines[0].toStdString();
}

TEST_F(PacketConnection, CompleteFramesBeforeTheServerClosesAreStillDelivered)
{
    auto* pPeer = connectClient();
    ASSERT_TRUE(pPeer);
    // Whole frames, a cut-off one, and the close all in one go.
    pPeer->send(
        TFakeFrameCodec::frame(1, "a") + TFakeFrameCodec::frame(2, "b") + TFakeFrameCodec::frame(3, "cut off").left(8));
    pPeer->close();
    ASSERT_TRUE(waitForDisconnect());
    pConnection->processPendingData(); // the session's tick after the loss reads nothing more
    testsupport::processEventsFor(50);
    ASSERT_EQ(Packets.size(), 2u);
    EXPECT_EQ(Packets[1].Data, "b");
    EXPECT_EQ(Events.count("disconnected"), 1);
    EXPECT_LE(Events.size(), 3);
}

TEST_F(PacketConnection, ReconnectStartsWithAFreshFrame)
{
    auto* pFirst = connectClient();
    ASSERT_TRUE(pFirst);
    // The old connection ends in the middle of a frame whose header was read.
    pFirst->send(TFakeFrameCodec::frame(1, "never finished").left(10));
    testsupport::processEventsFor(50);
    pFirst->close();
    ASSERT_TRUE(waitForDisconnect());

    auto* pSecond = connectClient();
    ASSERT_TRUE(pSecond);
    EXPECT_EQ(pConnection->getState(), EState::ConnectRequested);
    pSecond->send(TFakeFrameCodec::frame(5, "fresh"));
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(Packets[0].SequenceNumber, 5u);
    EXPECT_EQ(Packets[0].Data, "fresh");
}

TEST_F(PacketConnection, PacketSentWhileDownDoesNotSilenceTheNextConnection)
{
    auto* pFirst = connectClient();
    ASSERT_TRUE(pFirst);
    pFirst->close();
    ASSERT_TRUE(waitForDisconnect());
    // Goes nowhere: the socket is closed.
    pConnection->sendPacket(TGameserverNetworkPacket(TGameserverNetworkPacket::OriginClient, "late"));

    auto* pSecond = connectClient();
    ASSERT_TRUE(pSecond);
    TGameserverNetworkPacket Login(TGameserverNetworkPacket::OriginClient, "login");
    Login.Encryption = EPacketEncryption::UnencryptedLogin;
    pConnection->sendPacket(Login);
    ASSERT_TRUE(waitUntil([pSecond] { return pSecond->receivedFrames().size() == 1; }));
    EXPECT_EQ(pSecond->receivedFrames()[0].Payload, "login");
}

TEST_F(PacketConnection, FailingReceiverOfConnectedEndsTheConnectionBeforeTheFirstLine)
{
    QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::connected,
        [] { throw std::runtime_error("session not ready"); });
    pConnection->connectToGameserver(QUrl(Server.url()), "line");
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(Events, (QStringList { "connected", "error: session not ready", "disconnected" }));
    EXPECT_EQ(pConnection->getState(), EState::Idle);
    ASSERT_TRUE(Server.waitForConnections(1));
    auto* pPeer = Server.connection(0);
    ASSERT_TRUE(waitUntil([pPeer] { return pPeer->isClosedByClient(); }));
    EXPECT_FALSE(pPeer->hasFirstLine());
}

// Whatever a receiver of the socket's signals throws, not only a standard exception, stops at the TCP connection:
// a failure while the stream is set up or read drops the connection through its error, one at the end is logged.
TEST_F(PacketConnection, AnythingAReceiverOfTheSocketThrowsStopsAtTheConnection)
{
    using TAttach = QMetaObject::Connection (*)(TGameserverTCPConnection&);
    const struct
    {
        const char* pWhat;
        TAttach Attach;
        bool Dropped;
    } Cases[] = {
        { "connected",
            [](TGameserverTCPConnection& Tcp) {
                return QObject::connect(&Tcp, &TGameserverTCPConnection::connected, [] { throw 42; });
            },
            true },
        { "readyRead",
            [](TGameserverTCPConnection& Tcp) {
                return QObject::connect(&Tcp, &TGameserverTCPConnection::readyRead, [] { throw 42; });
            },
            true },
        { "disconnected",
            [](TGameserverTCPConnection& Tcp) {
                return QObject::connect(&Tcp, &TGameserverTCPConnection::disconnected, [] { throw 42; });
            },
            false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        Events.clear();
        const QMetaObject::Connection Thrower = Case.Attach(*pTCPConnection);
        pConnection->connectToGameserver(QUrl(Server.url()), "line");
        ASSERT_TRUE(Server.waitForConnections(Server.connectionCount() + 1));
        auto* pPeer = Server.connection(Server.connectionCount() - 1);
        if (QByteArray(Case.pWhat) == "readyRead") {
            ASSERT_TRUE(waitUntil([pPeer] { return pPeer->hasFirstLine(); }));
            pPeer->send(TFakeFrameCodec::frame(1, "a"));
        } else if (QByteArray(Case.pWhat) == "disconnected") {
            ASSERT_TRUE(waitUntil([pPeer] { return pPeer->hasFirstLine(); }));
            pPeer->close();
        }
        ASSERT_TRUE(waitForDisconnect());
        EXPECT_EQ(Events.first(), "connected");
        EXPECT_EQ(Events.last(), "disconnected");
        EXPECT_EQ(Events.contains("error: unknown failure"), Case.Dropped) << Events.join('|').toStdString();
        QObject::disconnect(Thrower);
    }
}
