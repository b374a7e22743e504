/*
 * Connects the fake game server to a TServerPipeline through the client's real connection and
 * raw-data processor. Callers use listen, connectClient and sendLogin in that order; from then on
 * each arriving packet is stamped, decoded and passed to the pipeline by the handler set up in the
 * constructor.
 */
#include "FakeServerRoadFixture.h"

#include "ServerPipelineFixture.h"
#include "network/TGameserverTCPConnection.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/io/TCompressionHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServerConnection.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

namespace {

std::shared_ptr<shared::TXteaHelper> xteaHolding(const QByteArray& Key)
{
    auto pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    pXtea->setKey(Key);
    return pXtea;
}

} // namespace

TFakeServerRoad::TFakeServerRoad(TServerPipeline& Pipeline, const QByteArray& Key)
    : Key(Key)
    , RawData(xteaHolding(Key), std::make_shared<shared::TCompressionHelper>())
    , pSocket(std::make_shared<QTcpSocket>())
    , Connection(std::make_shared<zarno::network::TGameserverTCPConnection>(pSocket))
{
    // The handler refers to Pipeline without owning it, so the pipeline must outlive this object.
    QObject::connect(&Connection, &zarno::network::TGameserverNetworkPacketConnection::packetReceived,
        [this, &Pipeline](zarno::network::TGameserverNetworkPacket Packet) {
            if (NextReceiveTime) {
                // The post-increment uses the stored time first: starting at 7000, packets get
                // 7000, 7001 and so on.
                Packet.ReceiveTime = (*NextReceiveTime)++;
            }
            Packet.ConnectionType = zarno::network::EConnectionType::Unprotected;
            // The raw-data step works on Packet itself, so it has to come before the pipeline
            // reads the same object.
            RawData.processReceivedPacket(Packet);
            Pipeline.pPacketProcessor->processPacket(Packet);
        });
}

TFakeServerRoad::~TFakeServerRoad() = default;

bool TFakeServerRoad::listen()
{
    if (!Server.listen()) {
        return false;
    }
    Server.setKey(Key);
    return true;
}

testsupport::TFakeGameServerConnection* TFakeServerRoad::connectClient()
{
    Connection.connectToGameserver(QUrl(Server.url()), QStringLiteral("line"));
    if (!Server.waitForConnections(1)) {
        // ADD_FAILURE is used because the ASSERT macros need a function returning void; callers
        // must check for null.
        ADD_FAILURE() << "the client did not connect";
        return nullptr;
    }
    auto* pPeer = Server.connection(0);
    if (!testsupport::waitUntil([pPeer] { return pPeer->hasFirstLine(); })) {
        ADD_FAILURE() << "the server did not get the client's first line";
        return nullptr;
    }
    return pPeer;
}

void TFakeServerRoad::sendLogin()
{
    zarno::network::TGameserverNetworkPacket Login(
        zarno::network::TGameserverNetworkPacket::OriginClient, QByteArray("login"));
    Login.Encryption = zarno::network::EPacketEncryption::UnencryptedLogin;
    Connection.sendPacket(Login);
}
