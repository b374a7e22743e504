#pragma once

#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "support/TFakeGameServer.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>

class QTcpSocket;
namespace testsupport {
class TFakeGameServerConnection;
}
struct TServerPipeline;

// The road from the fake game server to a TServerPipeline, wired as a live session wires it: the client's packet
// connection and the raw-data processor, both sides holding Key. Every packet that arrives counts as from the
// unprotected connection and goes on to the pipeline's packet processor.
struct TFakeServerRoad
{
    TFakeServerRoad(TServerPipeline& Pipeline, const QByteArray& Key);
    ~TFakeServerRoad();

    // The server listens on its addresses and takes the key; false where it cannot listen.
    bool listen();
    // The client connects; the server's end once it has the client's first line, or null (a failure) before that.
    testsupport::TFakeGameServerConnection* connectClient();
    // The client's login packet, marked as the unencrypted login a session sends first.
    void sendLogin();

    QByteArray Key;
    testsupport::TFakeGameServer Server;
    zarno::network::TGameserverNetworkPacketRawDataProcessor RawData;
    std::shared_ptr<QTcpSocket> pSocket;
    zarno::network::TGameserverNetworkPacketConnection Connection;
    // Set, each arriving packet gets this receive time and the next one the time after it; unset, a packet keeps
    // the time the connection gave it.
    std::optional<qint64> NextReceiveTime;
};
