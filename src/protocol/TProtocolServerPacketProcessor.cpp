#include "protocol/TProtocolServerPacketProcessor.h"

#include "network/TGameserverNetworkPacket.h"
#include "protocol/ProtocolLogging.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"

#include <QStringList>

#include <exception>
#include <stdexcept>
#include <vector>

namespace zarno::protocol {

namespace {

// The log line names at most this many message starts: the last ones, nearest the failure.
constexpr std::size_t LoggedMessageStarts = 64;

QString connectionTypeName(zarno::network::EConnectionType ConnectionType)
{
    switch (ConnectionType) {
    case zarno::network::EConnectionType::Protected:
        return QStringLiteral("protected");
    case zarno::network::EConnectionType::Unprotected:
        return QStringLiteral("unprotected");
    }
    return QString::number(static_cast<qint32>(ConnectionType));
}

} // namespace

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream,
    std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor)
    : m_pStream(std::move(pStream))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
    if (!m_pStream || !m_pMessageProcessor) {
        throw std::invalid_argument("TProtocolServerPacketProcessor needs a stream and a message processor");
    }
}

TProtocolServerPacketProcessor::~TProtocolServerPacketProcessor() = default;

bool TProtocolServerPacketProcessor::processPacket(const zarno::network::TGameserverNetworkPacket& NetworkPacket)
{
    if (m_Stopped) {
        return true;
    }
    // The list of the last packet is taken over with its storage: a packet of a thousand Pings grows none. A packet
    // read inside a receiver's call finds no spare list and makes its own.
    std::vector<TMessageStart> MessageStarts = std::move(m_SpareMessageStarts);
    MessageStarts.clear();
    const bool Read = readPacket(NetworkPacket, MessageStarts);
    m_SpareMessageStarts = std::move(MessageStarts);
    return Read;
}

bool TProtocolServerPacketProcessor::readPacket(
    const zarno::network::TGameserverNetworkPacket& NetworkPacket, std::vector<TMessageStart>& MessageStarts)
{
    // The packet's bytes start where the stream ends now; offsets in the failure line count from there.
    const qint64 PacketStart = m_pStream->size();
    // This runs inside the socket's readyRead or the session's tick: a failure must end here, not in Qt.
    try {
        readMessages(NetworkPacket, MessageStarts);
        return true;
    } catch (const std::exception& Exception) {
        reportFailure(QString::fromStdString(Exception.what()), NetworkPacket, PacketStart, MessageStarts);
    } catch (...) {
        reportFailure(QStringLiteral("unknown failure"), NetworkPacket, PacketStart, MessageStarts);
    }
    // The rest of the packet cannot be read without its lost message's length: the stream starts afresh.
    m_pStream->discardAllData();
    return false;
}

void TProtocolServerPacketProcessor::readMessages(
    const zarno::network::TGameserverNetworkPacket& NetworkPacket, std::vector<TMessageStart>& MessageStarts)
{
    m_pStream->appendData(NetworkPacket.Data);
    // Compared by position, which is cheaper than asking the device whether it is at its end per message.
    while (m_pStream->pos() < m_pStream->size()) {
        const qint64 Position = m_pStream->pos();
        MessageStarts.push_back({ static_cast<quint8>(m_pStream->buffer().at(static_cast<int>(Position))), Position });
        m_pMessageProcessor->processServerMessage(
            NetworkPacket.ReceiveTime, NetworkPacket.SequenceNumber, NetworkPacket.ConnectionType);
        if (m_Stopped) {
            // A message led to the disconnection; the rest of the packet stays unread.
            break;
        }
    }
    m_pStream->discardConsumedData();
}

// Every log line also goes into the crash report, and a packet carries secrets (session tokens) and other
// players' private texts: the second line locates the fault without any byte of the payload.
void TProtocolServerPacketProcessor::reportFailure(const QString& Failure,
    const zarno::network::TGameserverNetworkPacket& NetworkPacket, qint64 PacketStart,
    const std::vector<TMessageStart>& MessageStarts) const
{
    qCCritical(lcProtocol).noquote() << "Error while processing network packet" << Failure;

    QStringList Messages;
    const std::size_t Skipped
        = MessageStarts.size() > LoggedMessageStarts ? MessageStarts.size() - LoggedMessageStarts : 0;
    if (Skipped > 0) {
        Messages << QStringLiteral("%1 earlier").arg(Skipped);
    }
    for (std::size_t Index = Skipped; Index < MessageStarts.size(); ++Index) {
        Messages << QStringLiteral("type 0x%1 at %2")
                        .arg(static_cast<uint>(MessageStarts[Index].Type), 2, 16, QLatin1Char('0'))
                        .arg(MessageStarts[Index].Position - PacketStart);
    }
    qCCritical(lcProtocol).noquote() << QStringLiteral(
        "Packet of %1 bytes, sequence number %2, %3 connection; messages: %4; reading failed at offset %5")
                                            .arg(NetworkPacket.Data.size())
                                            .arg(NetworkPacket.SequenceNumber)
                                            .arg(connectionTypeName(NetworkPacket.ConnectionType))
                                            .arg(Messages.isEmpty() ? QStringLiteral("none")
                                                                    : Messages.join(QStringLiteral(", ")))
                                            .arg(m_pStream->pos() - PacketStart);
}

void TProtocolServerPacketProcessor::setStopped(bool Stopped)
{
    m_Stopped = Stopped;
}

bool TProtocolServerPacketProcessor::isStopped() const
{
    return m_Stopped;
}

} // namespace zarno::protocol
