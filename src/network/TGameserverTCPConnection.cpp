#include "network/TGameserverTCPConnection.h"

#include "network/NetworkLogging.h"

#include <QTcpSocket>

#include <exception>
#include <functional>

namespace zarno::network {

namespace {

// Every emission here runs inside a socket signal that Qt delivers: whatever a receiver throws stops here. False,
// with the failure's text, when a receiver failed.
bool emitGuardedOfTcpConnection(const std::function<void()>& Emit, QString& Failure)
{
    try {
        Emit();
        return true;
    } catch (const std::exception& Exception) {
        Failure = QString::fromStdString(Exception.what());
    } catch (...) {
        Failure = QStringLiteral("unknown failure");
    }
    return false;
}

} // namespace

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket, QObject* pParent)
    : QObject(pParent)
    , m_pSocket(std::move(pSocket))
{
    if (!m_pSocket) {
        return;
    }
    connect(m_pSocket.get(), &QTcpSocket::connected, this, &TGameserverTCPConnection::onConnected);
    connect(m_pSocket.get(), &QTcpSocket::disconnected, this, &TGameserverTCPConnection::onDisconnected);
    connect(m_pSocket.get(), &QTcpSocket::errorOccurred, this, &TGameserverTCPConnection::onError);
    connect(m_pSocket.get(), &QTcpSocket::readyRead, this, &TGameserverTCPConnection::onReadyRead);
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
    QString Failure;
    if (!emitGuardedOfTcpConnection([this] { Q_EMIT connected(); }, Failure)) {
        dropAfterFailure("connected", Failure);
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
    const QString Description = m_pSocket->errorString();
    QString Failure;
    if (!emitGuardedOfTcpConnection([this, &Description] { Q_EMIT error(Description); }, Failure)) {
        qCCritical(lcNetwork) << "A receiver of error failed:" << Failure;
    }
}

void TGameserverTCPConnection::onReadyRead()
{
    QString Failure;
    if (!emitGuardedOfTcpConnection([this] { Q_EMIT readyRead(); }, Failure)) {
        dropAfterFailure("readyRead", Failure);
    }
}

void TGameserverTCPConnection::onDisconnected()
{
    QString Failure;
    if (!emitGuardedOfTcpConnection([this] { Q_EMIT disconnected(); }, Failure)) {
        qCCritical(lcNetwork) << "A receiver of disconnected failed:" << Failure;
    }
}

void TGameserverTCPConnection::dropAfterFailure(const char* pWhat, const QString& Failure)
{
    qCCritical(lcNetwork) << "A receiver of" << pWhat << "failed:" << Failure;
    QString Reported;
    if (!emitGuardedOfTcpConnection([this, &Failure] { Q_EMIT error(Failure); }, Reported)) {
        qCCritical(lcNetwork) << "A receiver of error failed:" << Reported;
    }
    m_pSocket->abort();
}

} // namespace zarno::network
