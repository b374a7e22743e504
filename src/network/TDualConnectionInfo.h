#pragma once

#include <memory>
#include <vector>

namespace zarno::network {

class TGameserverNetworkPacketConnection;

// The connection objects of a session, in the order they were added; none is tied to an address.
class TDualConnectionInfo
{
public:
    using TConnections = std::vector<std::shared_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections Connections);
    virtual ~TDualConnectionInfo();

    // The first unconnected connection before any that is waiting for its login (a second login must not start
    // while the first is under way); none when there is no such connection.
    virtual std::shared_ptr<TGameserverNetworkPacketConnection> getIdleConnection() const;
    virtual qint32 getConnectedCount() const;
    virtual const TConnections& getConnections() const;

private:
    TConnections m_Connections;
};

} // namespace zarno::network
