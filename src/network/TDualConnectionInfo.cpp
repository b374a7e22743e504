/*
 * Answers questions about a fixed list of connections by asking each one for its current state on
 * every call, so no result is cached here.
 */
#include "network/TDualConnectionInfo.h"

#include "network/TGameserverNetworkPacketConnection.h"

namespace zarno::network {

TDualConnectionInfo::TDualConnectionInfo(TConnections Connections)
    : m_Connections(std::move(Connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

std::shared_ptr<TGameserverNetworkPacketConnection> TDualConnectionInfo::getIdleConnection() const
{
    using EState = TGameserverNetworkPacketConnection::EConnectionState;
    std::shared_ptr<TGameserverNetworkPacketConnection> pIdle;
    for (const auto& pConnection : m_Connections) {
        const EState State = pConnection->getState();
        // A pending login ends the search but keeps an earlier find: for the states LoginSent,
        // unconnected the result is null, for unconnected, LoginSent it is the first connection.
        if (State == EState::ConnectRequested || State == EState::LoginSent) {
            break;
        }
        if (!pIdle && pConnection->isUnconnected()) {
            pIdle = pConnection;
        }
    }
    return pIdle;
}

qint32 TDualConnectionInfo::getConnectedCount() const
{
    qint32 Count = 0;
    for (const auto& pConnection : m_Connections) {
        Count += pConnection->isConnected() ? 1 : 0;
    }
    return Count;
}

const TDualConnectionInfo::TConnections& TDualConnectionInfo::getConnections() const
{
    return m_Connections;
}

} // namespace zarno::network
