#include "protocol/TProtocolServerPacketProcessor.h"

#include "network/TGameserverNetworkPacket.h"
#include "protocol/ProtocolLogging.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"

#include <exception>
#include <stdexcept>

namespace zarno::protocol {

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
    // This runs inside the socket's readyRead or the session's tick: a failure must end here, not in Qt.
    try {
        readMessages(NetworkPacket);
        return true;
    } catch (const std::exception& Exception) {
        reportFailure(QString::fromStdString(Exception.what()), NetworkPacket);
    } catch (...) {
        reportFailure(QStringLiteral("unknown failure"), NetworkPacket);
    }
    // The rest of the packet cannot be read without its lost message's length: the stream starts afresh.
    m_pStream->discardAllData();
    return false;
}

void TProtocolServerPacketProcessor::readMessages(const zarno::network::TGameserverNetworkPacket& NetworkPacket)
{
    m_pStream->appendData(NetworkPacket.Data);
    while (!m_pStream->atEnd()) {
        m_pMessageProcessor->processServerMessage(
            NetworkPacket.ReceiveTime, NetworkPacket.SequenceNumber, NetworkPacket.ConnectionType);
        if (m_Stopped) {
            // A message led to the disconnection; the rest of the packet stays unread.
            break;
        }
    }
    m_pStream->discardConsumedData();
}

void TProtocolServerPacketProcessor::reportFailure(
    const QString& Failure, const zarno::network::TGameserverNetworkPacket& NetworkPacket)
{
    qCCritical(lcProtocol).noquote() << "Error while processing network packet" << Failure;
    qCCritical(lcProtocol).noquote() << QString::fromLatin1(NetworkPacket.Data.toBase64());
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
