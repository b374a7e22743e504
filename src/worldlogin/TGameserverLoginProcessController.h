#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class THashHelper;
}
namespace zarno::network {
class TGameserverDualConnection;
}

namespace zarno::authentication {

class TAuthenticationAndEncryptionInfo;
struct TGameserverLoginRequestData;

// Starts a live session's connection: builds the world's two endpoints, fills the session's login texts (the
// session key's hash included) and asks the connection pair to connect, then reports the pair's story.
class TGameserverLoginProcessController : public QObject
{
    Q_OBJECT

public:
    TGameserverLoginProcessController(std::shared_ptr<zarno::network::TGameserverDualConnection> pDualConnection,
        std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationAndEncryptionInfo,
        std::shared_ptr<::shared::THashHelper> pHashHelper);
    ~TGameserverLoginProcessController() override;

    virtual void connectToGameserver(const TGameserverLoginRequestData& LoginRequestData);

    // "tcp://<host>:<port>".
    static QString gameserverUrl(const QString& Host, qint32 Port);
    // The upper-case hexadecimal SHA-1 of the key's Latin-1 bytes (40 characters, also for an empty key).
    static QString sessionKeyHash(const ::shared::THashHelper& HashHelper, const QString& SessionKey);

Q_SIGNALS:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

private Q_SLOTS:
    void onGameserverTCPConnectionConnected(QUrl Url);
    void onGameserverTCPConnectionSecondaryConnected(QUrl Url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    std::shared_ptr<zarno::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pLoginRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    std::shared_ptr<::shared::THashHelper> m_pHashHelper;
};

} // namespace zarno::authentication
