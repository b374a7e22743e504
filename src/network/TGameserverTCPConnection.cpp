#include "network/TGameserverTCPConnection.h"

#include "network/NetworkLogging.h"

#include <QTcpSocket>

#include <exception>

namespace zarno::network {

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket, QObject* pParent)
    : QObject(pParent)
    , m_pSocket(std::move(pSocket))
{
    if (!m_pSocket) {
        return;
    }
    connect(m_pSocket.get(), &QTcpSocket::connected, this, &TGameserverTCPConnection::onConnected);
    connect(m_pSocket.get(), &QTcpSocket::disconnected, this, &TGameserverTCPConnection::disconnected);
    connect(m_pSocket.get(), &QTcpSocket::errorOccurred, this, &TGameserverTCPConnection::onError);
    connect(m_pSocket.get(), &QTcpSocket::readyRead, this, &TGameserverTCPConnection::readyRead);
}

TGameserverTCPConnection::~TGameserverTCPConnection()
{
    if (m_pSocket) {
        // The socket may outlive this object in other hands; it must not call back into it.
        m_pSocket->disconnect(this);
    }
}

void TGameserverTCPConnection::onConnected()
{
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    try {
        Q_EMIT connected();
    } catch (const std::exception& Exception) {
        // Called by Qt: a failing receiver ends this connection instead of leaving through the event loop.
        qCCritical(lcNetwork) << "Connection set-up failed:" << Exception.what();
        Q_EMIT error(QString::fromStdString(Exception.what()));
        m_pSocket->abort();
        return;
    }
    // A receiver of connected may already have dropped the connection.
    if (m_pSocket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    // The line goes out unframed, as the very first bytes of the stream.
    m_pSocket->write(m_FirstLine.toLocal8Bit() + '\n');
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError SocketError)
{
    Q_UNUSED(SocketError)
    Q_EMIT error(m_pSocket->errorString());
}

void TGameserverTCPConnection::onReadyRead()
{
    Q_EMIT readyRead();
}

} // namespace zarno::network
