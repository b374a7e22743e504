#include "network/TGameserverNetworkPacketConnection.h"

#include "network/NetworkLogging.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "network/TGameserverTCPConnection.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/net/NetworkErrorLogText.h"

#include <QDataStream>
#include <QTcpSocket>

#include <exception>

namespace zarno::network {

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::shared_ptr<TGameserverTCPConnection> pTCPConnection, QObject* pParent)
    : QObject(pParent)
    , m_pTCPConnection(std::move(pTCPConnection))
{
    registerGameserverNetworkPacketMetaType();
    if (!m_pTCPConnection) {
        return;
    }
    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::connected, this,
        &TGameserverNetworkPacketConnection::onConnected);
    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::disconnected, this,
        &TGameserverNetworkPacketConnection::onDisconnected);
    connect(
        m_pTCPConnection.get(), &TGameserverTCPConnection::error, this, &TGameserverNetworkPacketConnection::onError);

    const std::shared_ptr<QIODevice> pSocket = m_pTCPConnection->getSocket();
    auto pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pSocket);
    pDeviceReader->open(QIODevice::ReadOnly);
    auto pDeviceWriter = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pSocket);
    m_pPacketProcessor = std::make_shared<TGameserverNetworkPacketProcessor>(
        std::make_shared<TGameserverNetworkPacketReader>(pDeviceReader),
        std::make_shared<TGameserverNetworkPacketWriter>(pDeviceWriter));

    connect(m_pTCPConnection.get(), &TGameserverTCPConnection::readyRead, m_pPacketProcessor.get(),
        &TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
    connect(m_pPacketProcessor.get(), &TGameserverNetworkPacketProcessor::packetReceived, this,
        &TGameserverNetworkPacketConnection::onPacketReceived);
    connect(m_pPacketProcessor.get(), &TGameserverNetworkPacketProcessor::receiveFailed, this,
        &TGameserverNetworkPacketConnection::onReceiveFailed);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection()
{
    // Releasing the reader closes the socket, whose signals must not reach this half-destroyed object.
    if (m_pTCPConnection) {
        m_pTCPConnection->disconnect(this);
    }
}

void TGameserverNetworkPacketConnection::connectToGameserver(const QUrl& Url, const QString& FirstLine)
{
    if (!m_pTCPConnection) {
        return;
    }
    m_State = EConnectionState::ConnectRequested;
    m_ErrorReported = false;
    // A frame cut off by the previous connection's end must not swallow the first bytes of this one.
    m_pPacketProcessor->clearReceiveState();
    m_pTCPConnection->setFirstLine(FirstLine);
    m_pTCPConnection->setUrl(Url);
    m_pTCPConnection->getSocket()->connectToHost(Url.host(QUrl::FullyDecoded), static_cast<quint16>(Url.port()),
        QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TGameserverNetworkPacketConnection::disconnectFromGameserver()
{
    if (m_pTCPConnection) {
        m_pTCPConnection->getSocket()->disconnectFromHost();
    }
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    if (m_pPacketProcessor) {
        m_pPacketProcessor->onNewPacketDataAvailable();
    }
}

TGameserverNetworkPacketConnection::EConnectionState TGameserverNetworkPacketConnection::getState() const
{
    return m_State;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    return m_pTCPConnection && m_pTCPConnection->getSocket()->state() == QAbstractSocket::ConnectedState;
}

bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return !m_pTCPConnection || m_pTCPConnection->getSocket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::getUrl() const
{
    return m_pTCPConnection ? m_pTCPConnection->getUrl() : QUrl();
}

void TGameserverNetworkPacketConnection::sendPacket(const TGameserverNetworkPacket& NetworkPacket)
{
    if (!m_pPacketProcessor) {
        return;
    }
    m_pPacketProcessor->sendPacket(NetworkPacket);
    if (NetworkPacket.Encryption == EPacketEncryption::UnencryptedLogin) {
        m_State = EConnectionState::LoginSent;
    }
}

void TGameserverNetworkPacketConnection::onConnected()
{
    QString Failure;
    if (!emitGuarded(
            "connected", [this] { Q_EMIT connected(); }, &Failure)) {
        // The connection cannot be used when its set-up failed: it ends the usual way.
        reportError(Failure);
        m_pTCPConnection->getSocket()->abort();
    }
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    m_State = EConnectionState::Idle;
    emitGuarded("disconnected", [this] { Q_EMIT disconnected(); });
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    // The server may close right behind its last frames: while the socket still counts as connected, whole
    // frames in its buffer are delivered before the loss is reported.
    if (isConnected()) {
        processPendingData();
    }
    reportError(ErrorDescription);
}

void TGameserverNetworkPacketConnection::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    // The first packet after the clear login is already encrypted.
    if (m_State == EConnectionState::LoginSent) {
        m_State = EConnectionState::Encrypted;
    }
    if (m_State == EConnectionState::Encrypted) {
        NetworkPacket.Encryption = EPacketEncryption::Encrypted;
    }
    // A receiver's failure travels back to the packet processor, which stops reading and reports it.
    Q_EMIT packetReceived(NetworkPacket);
}

void TGameserverNetworkPacketConnection::onReceiveFailed(const QString& ErrorDescription)
{
    const std::shared_ptr<QTcpSocket> pSocket = m_pTCPConnection->getSocket();
    if (pSocket->state() == QAbstractSocket::UnconnectedState) {
        // The loss was reported already; what is left of a frame cut off by the close is dropped.
        qCDebug(lcNetwork) << "Dropping unread bytes of a closed connection:" << ErrorDescription;
        pSocket->readAll();
        m_pPacketProcessor->clearReceiveState();
        return;
    }
    reportError(ErrorDescription);
    // The rest of the stream cannot be trusted; abort discards it and ends in disconnected.
    pSocket->abort();
}

void TGameserverNetworkPacketConnection::reportError(const QString& ErrorDescription)
{
    m_State = EConnectionState::Idle;
    if (m_ErrorReported) {
        return;
    }
    m_ErrorReported = true;
    qCInfo(lcNetwork).noquote() << "Connection to" << getUrl().toString()
                                << "lost:" << zarno::shared::networkErrorTextForLog(ErrorDescription);
    emitGuarded("error", [this, &ErrorDescription] { Q_EMIT error(ErrorDescription); });
}

bool TGameserverNetworkPacketConnection::emitGuarded(
    const char* pWhat, const std::function<void()>& Emit, QString* pFailure)
{
    // These run inside socket signals that Qt delivers; a receiver's failure stops here.
    QString Failure;
    try {
        Emit();
        return true;
    } catch (const std::exception& Exception) {
        Failure = QString::fromStdString(Exception.what());
    } catch (...) {
        Failure = QStringLiteral("unknown failure");
    }
    qCCritical(lcNetwork) << "A receiver of" << pWhat << "failed:" << Failure;
    if (pFailure) {
        *pFailure = Failure;
    }
    return false;
}

} // namespace zarno::network
