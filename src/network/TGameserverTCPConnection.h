#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace zarno::network {

// Owns the TCP socket of one game-server connection: sets its options on connect and writes the text line
// that must be the very first bytes of the stream.
class TGameserverTCPConnection : public QObject
{
    Q_OBJECT

public:
    explicit TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket, QObject* pParent = nullptr);
    ~TGameserverTCPConnection() override;

    std::shared_ptr<QTcpSocket> getSocket() const { return m_pSocket; }
    QString getFirstLine() const { return m_FirstLine; }
    void setFirstLine(const QString& FirstLine) { m_FirstLine = FirstLine; }
    QUrl getUrl() const { return m_Url; }
    void setUrl(const QUrl& Url) { m_Url = Url; }

public Q_SLOTS:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();
    void onDisconnected();

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

private:
    // A receiver that fails while the stream is being set up or read leaves it in no known state: the failure is
    // reported as the connection's error and the connection is dropped.
    void dropAfterFailure(const char* pWhat, const QString& Failure);

    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_FirstLine;
    QUrl m_Url;
};

} // namespace zarno::network
