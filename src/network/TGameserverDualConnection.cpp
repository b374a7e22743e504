/*
 * Runs one session over a list of connections and a table of addresses. Received packets are
 * stamped and passed on at once, while losses are only collected in m_DisconnectEvents.
 * checkForStateChange later turns those into address bookkeeping and a possible closing report,
 * and then requests a new connection. For sending, preparePacketForSending has to run before
 * sendPacket, which takes target and number as they stand. m_Closed is never cleared once set:
 * from then on no connection is requested and received packets are dropped.
 */
#include "network/TGameserverDualConnection.h"

#include "network/NetworkLogging.h"
#include "network/TDualConnectionInfo.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "shared/platform/IClockService.h"

#include <exception>

namespace zarno::network {

namespace {

EConnectionsUsed targetOfUrl(bool Protected)
{
    return Protected ? EConnectionsUsed::ProtectedOnly : EConnectionsUsed::UnprotectedOnly;
}

} // namespace

TGameserverDualConnection::TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> pConnectionInfo,
    std::shared_ptr<::shared::IClockService> pClock, bool OptimizeConnectionStability, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
    , m_pConnectionInfo(std::move(pConnectionInfo))
{
    registerGameserverNetworkPacketMetaType();
    m_OptimizeConnectionStability = OptimizeConnectionStability;
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        wireConnection(pConnection);
    }
}

TGameserverDualConnection::~TGameserverDualConnection()
{
    // The connections may outlive this object; their signals must not reach it half-destroyed.
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        pConnection->disconnect(this);
    }
}

void TGameserverDualConnection::wireConnection(const std::shared_ptr<TGameserverNetworkPacketConnection>& pConnection)
{
    // A weak reference: the connection holds these handlers, so a strong one would keep it alive for ever.
    const std::weak_ptr<TGameserverNetworkPacketConnection> pWeak = pConnection;
    connect(pConnection.get(), &TGameserverNetworkPacketConnection::connected, this, [this, pWeak] {
        if (const auto pStrong = pWeak.lock()) {
            onGameserverNetworkPacketConnectionConnected(pStrong);
        }
    });
    connect(pConnection.get(), &TGameserverNetworkPacketConnection::disconnected, this, [this, pWeak] {
        if (const auto pStrong = pWeak.lock()) {
            onGameserverNetworkPacketConnectionDisconnected(pStrong);
        }
    });
    connect(
        pConnection.get(), &TGameserverNetworkPacketConnection::error, this, [this, pWeak](QString ErrorDescription) {
            if (const auto pStrong = pWeak.lock()) {
                onGameserverNetworkPacketConnectionError(pStrong, ErrorDescription);
            }
        });
    connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived, this,
        [this, pWeak](TGameserverNetworkPacket NetworkPacket) {
            if (const auto pStrong = pWeak.lock()) {
                onGameserverNetworkPacketReceived(pStrong, NetworkPacket);
            }
        });
}

void TGameserverDualConnection::connectToGameserver(
    std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString& FirstLine)
{
    m_pUrlInfo = std::move(pUrlInfo);
    m_FirstLine = FirstLine;
    if (m_pUrlInfo) {
        m_pUrlInfo->resetConnectionAttemptTimes(m_pClock->currentMilliseconds());
    }
    // A closed object stays closed: after a close this call still stores the new addresses and
    // first line, but the request returns without connecting.
    requestConnection();
}

void TGameserverDualConnection::disconnectFromGameserver()
{
    // Set before the loop, so that a packet arriving while the connections shut down is dropped.
    // Losses that the loop causes are still collected, and processDisconnectEvents reports them
    // because checkForStateChange runs it even when closed.
    m_Closed = true;
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        pConnection->disconnectFromGameserver();
    }
}

void TGameserverDualConnection::processPendingData()
{
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        pConnection->processPendingData();
    }
}

void TGameserverDualConnection::allowSecondaryConnection()
{
    // Nothing resets this, so after a lost second connection another one may be requested without
    // a new permission.
    m_SecondaryConnectionAllowed = true;
    requestConnection();
}

EConnectionsUsed TGameserverDualConnection::getConnectionsUsed() const
{
    return m_pUrlInfo ? m_pUrlInfo->getConnectionsUsed() : EConnectionsUsed::None;
}

void TGameserverDualConnection::checkForStateChange()
{
    // Losses come first: they free the addresses of lost connections and may set m_Closed, which
    // the next check has to see.
    processDisconnectEvents();
    if (!m_Closed) {
        requestConnection();
    }
}

// Starts at most one connection per call. Every early return leaves the state untouched, so a
// request that is not possible now can simply be repeated on a later call.
void TGameserverDualConnection::requestConnection()
{
    if (m_Closed || !m_pUrlInfo) {
        return;
    }
    // Unless both the option and the permission are there, one address in use is enough. With
    // both, the search goes on and finds the other address, because getNextUrlToConnect skips
    // those in use.
    if (!(m_OptimizeConnectionStability && m_SecondaryConnectionAllowed)
        && getConnectionsUsed() != EConnectionsUsed::None) {
        return;
    }
    // With the option off, this point is reached only while no address is marked in use. A count
    // of 1 then means a connection that the address table does not show, and no second one may be
    // started beside it.
    if (!m_OptimizeConnectionStability && m_pConnectionInfo->getConnectedCount() == 1) {
        return;
    }
    const QUrl Url = m_pUrlInfo->getNextUrlToConnect(m_pClock->currentMilliseconds());
    if (Url.isEmpty()) {
        return;
    }
    const auto pConnection = m_pConnectionInfo->getIdleConnection();
    if (!pConnection) {
        return;
    }
    // The first line comes from the login service: only its length is logged.
    qCInfo(lcNetwork).noquote() << "Request connection to gameserver " + Url.toString()
            + QStringLiteral(" (first line of %1 bytes)").arg(m_FirstLine.size());
    // The address is marked in use only when the connected signal arrives, not here.
    pConnection->connectToGameserver(Url, m_FirstLine);
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    m_HasBeenConnected = true;
    const QUrl Url = pGameserverNetworkPacketConnection->getUrl();
    if (m_pUrlInfo) {
        // Must come before connectionsUsedChanged below, which reads its value from the address
        // table.
        m_pUrlInfo->setConnected(Url);
    }
    const qint32 ConnectedCount = m_pConnectionInfo->getConnectedCount();
    // With two connections, the first to connect gives connected and the one that brings the count
    // to 2 gives secondaryConnected, also when it replaces a lost one. In a list of one, the first
    // branch wins.
    if (ConnectedCount == 1) {
        Q_EMIT connected(Url);
    } else if (ConnectedCount == static_cast<qint32>(m_pConnectionInfo->getConnections().size())) {
        Q_EMIT secondaryConnected(Url);
    }
    Q_EMIT connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    // An error text that came first stays.
    m_DisconnectEvents.try_emplace(pGameserverNetworkPacketConnection, QString());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection, QString ErrorDescription)
{
    // Overwrites the empty text of an earlier disconnected signal. Since the map has one entry per
    // connection, both signals together count as a single loss, in whichever order they come.
    m_DisconnectEvents[pGameserverNetworkPacketConnection] = ErrorDescription;
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
    TGameserverNetworkPacket NetworkPacket)
{
    if (m_Closed) {
        // After a close (a failure of the session's packet state included) nothing more is processed.
        return;
    }
    const QUrl Url = pGameserverNetworkPacketConnection->getUrl();
    const bool Protected = m_pUrlInfo && m_pUrlInfo->isProtected(Url);
    if (NetworkPacket.Encryption == EPacketEncryption::Encrypted && m_pUrlInfo) {
        m_pUrlInfo->onEncryptedPacketReceived(Url, m_pClock->currentMilliseconds());
    }
    // Without an address table, or for a URL that is not in it, the packet counts as unprotected.
    NetworkPacket.ConnectionType = Protected ? EConnectionType::Protected : EConnectionType::Unprotected;
    // Past this point a packet belongs to the session, not to its connection: a failure here (the key, the
    // inflate stream or the numbering) spoils what both connections carry.
    QString Failure;
    try {
        Q_EMIT packetReceived(NetworkPacket);
        return;
    } catch (const std::exception& Exception) {
        Failure = QString::fromStdString(Exception.what());
    } catch (...) {
        Failure = QStringLiteral("unknown failure while processing a received packet");
    }
    qCCritical(lcNetwork) << "Processing a received packet failed, closing the connections:" << Failure;
    closeAfterFailure(Failure);
}

void TGameserverDualConnection::processDisconnectEvents()
{
    if (m_DisconnectEvents.empty()) {
        return;
    }
    const qint64 Now = m_pClock->currentMilliseconds();
    QString LastError;
    // Taken out first: a report's receivers may add events, which then wait for the next pass.
    const auto Events = std::exchange(m_DisconnectEvents, {});
    for (const auto& [pConnection, ErrorText] : Events) {
        if (!ErrorText.isEmpty()) {
            // With several losses in one pass the last text that is not empty is reported. The map
            // is ordered by pointer, so this need not be the latest error in time.
            LastError = ErrorText;
        }
        const QUrl Url = pConnection->getUrl();
        qCInfo(lcNetwork).noquote() << "Connection to gameserver " + Url.toString()
                + QStringLiteral(" (first line of %1 bytes)").arg(m_FirstLine.size()) + " was disconnected ("
                + LastError + ")";
        if (m_pUrlInfo) {
            m_pUrlInfo->setDisconnected(Url, Now, true);
        }
    }
    // Read after the loop, so the losses of this pass are included. Before any success, a first
    // loss gives 1 and the session stays open to try the other address; a second gives 2 and
    // closes it. Once a connection has succeeded, losing the last one closes the session whatever
    // the count.
    const qint32 Attempts = m_pUrlInfo ? m_pUrlInfo->getTotalConnectionAttempts() : 0;
    if (m_pConnectionInfo->getConnectedCount() == 0 && (Attempts > 1 || m_HasBeenConnected)) {
        m_Closed = true;
        reportClosed(LastError);
    }
    // Sent after every pass that had losses, even when the value has not changed, and after
    // disconnected if the session was closed.
    Q_EMIT connectionsUsedChanged(getConnectionsUsed());
}

void TGameserverDualConnection::onOptimizeConnectionStabilityOptionChanged(bool Enabled)
{
    m_OptimizeConnectionStability = Enabled;
    if (m_OptimizeConnectionStability || getConnectionsUsed() != EConnectionsUsed::Both) {
        return;
    }
    const auto& Connections = m_pConnectionInfo->getConnections();
    std::shared_ptr<TGameserverNetworkPacketConnection> pChosen;
    for (const auto& pConnection : Connections) {
        // The address table cannot be null here: without it getConnectionsUsed gives None and the
        // method has already returned. The unprotected connection is the one given up, so the
        // protected one carries on.
        if (!m_pUrlInfo->isProtected(pConnection->getUrl())) {
            pChosen = pConnection;
            break;
        }
    }
    if (!pChosen && !Connections.empty()) {
        pChosen = Connections.front();
    }
    // The loss then goes through the disconnect events like any other.
    if (pChosen && pChosen->isConnected()) {
        pChosen->disconnectFromGameserver();
    }
}

void TGameserverDualConnection::preparePacketForSending(TGameserverNetworkPacket& NetworkPacket)
{
    if (NetworkPacket.Encryption == EPacketEncryption::Unencrypted
        || NetworkPacket.Encryption == EPacketEncryption::UnencryptedLogin) {
        // A login goes to the connection that waits for it.
        for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
            if (pConnection->isConnected()
                && pConnection->getState() == TGameserverNetworkPacketConnection::EConnectionState::ConnectRequested) {
                // Worked out the same way as in sendPacket, so the login matches the connection
                // found here even without an address table. If no connection is waiting, the
                // target set by the caller stays.
                NetworkPacket.TargetConnections
                    = targetOfUrl(m_pUrlInfo && m_pUrlInfo->isProtected(pConnection->getUrl()));
                break;
            }
        }
    }
    if (NetworkPacket.TargetConnections == EConnectionsUsed::Both) {
        // The number is given once per packet, so both connections carry the same one. Targets
        // Both, ProtectedOnly, Both get 1, 0, 2: a packet for one connection does not advance the
        // counter. Preparing the same packet twice would leave a gap.
        NetworkPacket.SequenceNumber = static_cast<TPacketSequenceNumber>(m_NextSendSequenceNumber++);
    } else {
        NetworkPacket.SequenceNumber = 0;
    }
}

void TGameserverDualConnection::sendPacket(const TGameserverNetworkPacket& NetworkPacket)
{
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        const bool Protected = m_pUrlInfo && m_pUrlInfo->isProtected(pConnection->getUrl());
        bool Allowed = false;
        switch (NetworkPacket.Encryption) {
        case EPacketEncryption::Unencrypted:
        case EPacketEncryption::UnencryptedLogin:
            Allowed = true;
            break;
        case EPacketEncryption::Encrypted:
            // Checked per connection: while the second one is still logging in, an encrypted
            // packet for both goes out on the first alone.
            Allowed = pConnection->getState() == TGameserverNetworkPacketConnection::EConnectionState::Encrypted;
            break;
        }
        const EConnectionsUsed Target = NetworkPacket.TargetConnections;
        // A target of None matches no connection, so such a packet is dropped without a report to
        // the caller.
        const bool Targeted = Target == EConnectionsUsed::Both
            || (Target == EConnectionsUsed::ProtectedOnly && Protected)
            || (Target == EConnectionsUsed::UnprotectedOnly && !Protected);
        if (pConnection->isConnected() && Allowed && Targeted) {
            pConnection->sendPacket(NetworkPacket);
        }
    }
}

void TGameserverDualConnection::closeAfterFailure(const QString& ErrorDescription)
{
    m_Closed = true;
    for (const auto& pConnection : m_pConnectionInfo->getConnections()) {
        pConnection->disconnectFromGameserver();
    }
    // Reported at once instead of with the collected losses, so that the failure text is the one
    // receivers get. If those losses lead to reportClosed later, m_ClosedReported reduces them to
    // a log line.
    reportClosed(ErrorDescription);
}

void TGameserverDualConnection::reportClosed(const QString& LastError)
{
    if (m_ClosedReported) {
        qCInfo(lcNetwork) << "The connections were already reported closed; this loss is only logged";
        return;
    }
    // Set before the signals go out, so a receiver that calls back into this object cannot start a
    // second report.
    m_ClosedReported = true;
    if (!LastError.isEmpty()) {
        emitGuarded("error", [this, &LastError] { Q_EMIT error(LastError); });
    }
    // Guarded separately from error: a receiver that throws on the error text does not keep
    // disconnected from being sent.
    emitGuarded("disconnected", [this] { Q_EMIT disconnected(); });
}

bool TGameserverDualConnection::emitGuarded(const char* pWhat, const std::function<void()>& Emit)
{
    // These reports run inside socket signals and the session's tick: a receiver's failure ends here.
    try {
        Emit();
        return true;
    } catch (const std::exception& Exception) {
        qCCritical(lcNetwork) << "A receiver of" << pWhat << "failed:" << Exception.what();
    } catch (...) {
        qCCritical(lcNetwork) << "A receiver of" << pWhat << "failed";
    }
    return false;
}

} // namespace zarno::network
