#pragma once

#include "network/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace zarno::network {

class TGameserverNetworkPacketProcessor;
class TGameserverTCPConnection;

// One connection to a game-server address: the frame machinery on its socket, connect and disconnect, and the
// encryption state that decides how received packets are marked.
class TGameserverNetworkPacketConnection : public QObject
{
    Q_OBJECT

public:
    enum class EConnectionState : qint32 {
        // Not connected, or the connection ended.
        Idle = 0,
        // A connection was requested; packets received now are clear.
        ConnectRequested = 1,
        // The clear login packet went out on this connection.
        LoginSent = 2,
        // A packet arrived after the login; all traffic is encrypted.
        Encrypted = 3,
    };
    Q_ENUM(EConnectionState)

    explicit TGameserverNetworkPacketConnection(
        std::shared_ptr<TGameserverTCPConnection> pTCPConnection, QObject* pParent = nullptr);
    ~TGameserverNetworkPacketConnection() override;

    // Url has the form "tcp://<host>:<port>"; FirstLine is written, unframed, once the socket is connected.
    virtual void connectToGameserver(const QUrl& Url, const QString& FirstLine);
    virtual void disconnectFromGameserver();
    // Reads frames that arrived while another one was being handled.
    virtual void processPendingData();
    virtual EConnectionState getState() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl getUrl() const;
    virtual void sendPacket(const TGameserverNetworkPacket& NetworkPacket);

public Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    void onPacketReceived(TGameserverNetworkPacket NetworkPacket);

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(TGameserverNetworkPacket NetworkPacket);

private:
    void onReceiveFailed(const QString& ErrorDescription);
    void reportError(const QString& ErrorDescription);
    // False, with the failure's text, when a receiver failed.
    bool emitGuarded(const char* pWhat, const std::function<void()>& Emit, QString* pFailure = nullptr);

    std::shared_ptr<TGameserverTCPConnection> m_pTCPConnection;
    std::shared_ptr<TGameserverNetworkPacketProcessor> m_pPacketProcessor;
    EConnectionState m_State = EConnectionState::Idle;
    // One loss is reported once: a receive failure and the socket's own error must not both raise error.
    bool m_ErrorReported = false;
};

} // namespace zarno::network
