#pragma once

#include "network/EConnectionsUsed.h"
#include "network/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::network {

class TDualConnectionInfo;
class TDualConnectionUrlInfo;
class TGameserverNetworkPacketConnection;

// The one object through which a game session connects, sends and receives. It picks the address to connect
// (protected first, one fall-back, back-off after losses), adds a second connection when the user's option and
// the server allow it, numbers the encrypted packets it sends and chooses their connections, stamps every received
// packet with its connection, and turns losses into one connected/disconnected/error story per session.
class TGameserverDualConnection : public QObject
{
    Q_OBJECT

public:
    // OptimizeConnectionStability is the user's option as it stands now; whoever owns the options reports its
    // changes through onOptimizeConnectionStabilityOptionChanged. Without it the second connection stays off.
    TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> pConnectionInfo,
        std::shared_ptr<::shared::IClockService> pClock, bool OptimizeConnectionStability = false,
        QObject* pParent = nullptr);
    ~TGameserverDualConnection() override;

    virtual void connectToGameserver(std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString& FirstLine);
    // Closes for good: nothing is requested any more.
    virtual void disconnectFromGameserver();
    virtual void processPendingData();
    // Writes the packet on every connection that it targets and that may carry it.
    virtual void sendPacket(const TGameserverNetworkPacket& NetworkPacket);
    // Chooses the login's connection and numbers the packets that go to both connections.
    virtual void preparePacketForSending(TGameserverNetworkPacket& NetworkPacket);
    // The server is ready for a second connection.
    virtual void allowSecondaryConnection();
    virtual EConnectionsUsed getConnectionsUsed() const;

    // Run by the session's tick, with processDisconnectEvents, unless the pair is closed.
    void requestConnection();
    bool isClosed() const { return m_Closed; }
    // The connection objects, for tests that watch each one.
    std::shared_ptr<TDualConnectionInfo> connectionInfo() const { return m_pConnectionInfo; }

public Q_SLOTS:
    // The user switched the option that allows a second connection.
    void onOptimizeConnectionStabilityOptionChanged(bool Enabled);
    void checkForStateChange();
    // Turns the losses collected since the last call into one report (run by the session's tick).
    void processDisconnectEvents();

Q_SIGNALS:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(zarno::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    void packetReceived(zarno::network::TGameserverNetworkPacket NetworkPacket);

private Q_SLOTS:
    void onGameserverNetworkPacketConnectionConnected(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionDisconnected(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionError(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        QString ErrorDescription);
    void onGameserverNetworkPacketReceived(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        TGameserverNetworkPacket NetworkPacket);

private:
    void wireConnection(const std::shared_ptr<TGameserverNetworkPacketConnection>& pConnection);
    // Ends the session's transport after a failure that concerns every connection.
    void closeAfterFailure(const QString& ErrorDescription);
    // error (when there is a text) and disconnected, at most once per session.
    void reportClosed(const QString& LastError);
    bool emitGuarded(const char* pWhat, const std::function<void()>& Emit);

    std::shared_ptr<::shared::IClockService> m_pClock;
    QString m_FirstLine;
    bool m_OptimizeConnectionStability = false;
    bool m_Closed = false;
    bool m_ClosedReported = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrlInfo;
    std::shared_ptr<TDualConnectionInfo> m_pConnectionInfo;
    bool m_SecondaryConnectionAllowed = false;
    qint32 m_NextSendSequenceNumber = 1;
    bool m_HasBeenConnected = false;
    std::map<std::shared_ptr<TGameserverNetworkPacketConnection>, QString> m_DisconnectEvents;
};

} // namespace zarno::network
