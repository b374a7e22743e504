#include "sessiondump/TSessiondumpMessageProcessor.h"

#include "enumconversion/EConnectionType.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/ESessiondumpMessageEncoding.h"
#include "sessiondump/TSessiondumpMessageReader.h"

#include <stdexcept>

namespace zarno::sessiondump {

namespace {

constexpr quint32 ServerMessageKind = 0x6D;
constexpr quint32 ClientMessageKind = 0x63;
// Replayed messages carry no network packet number, and count as arrived on the second connection.
constexpr quint32 ReplayedPacketNumber = 0;
constexpr auto ReplayedConnection = zarno::network::EConnectionType::Unprotected;

} // namespace

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pMessageConsumer)
    : m_pMessageReader(std::move(pMessageReader))
    , m_pMessageConsumer(std::move(pMessageConsumer))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& PacketInfo)
{
    if (!m_pMessageReader->isHeaderRead()) {
        m_pMessageReader->readMessageHeader();
    }
    const quint32 Kind = m_pMessageReader->messageInfo().kind;
    if (Kind == ServerMessageKind) {
        processServerMessage(PacketInfo);
    } else if (Kind == ClientMessageKind && m_MessageEncoding == WireFormat && m_pMessageConsumer) {
        m_pMessageConsumer->processRecordedGameclientMessage(PacketInfo.time);
    }
    m_pMessageReader->skipRestOfMessage();
}

void TSessiondumpMessageProcessor::processServerMessage(const TSessiondumpPacketInfo& PacketInfo)
{
    TSessiondumpMessageInfo Info = m_pMessageReader->messageInfo();
    Info.time = PacketInfo.time;
    if (m_pMessageConsumer) {
        if (m_MessageEncoding == WireFormat) {
            m_pMessageConsumer->processServerMessage(Info.time, ReplayedPacketNumber, ReplayedConnection);
        } else if (m_MessageEncoding == ProtobufRecords) {
            m_pMessageConsumer->processSerializedGameserverMessage(
                Info.length, Info.time, ReplayedPacketNumber, ReplayedConnection);
        }
    }
    // A message of a type the translator does not know is consumed as its type byte; the rest is skipped.
    if (!m_pMessageReader->isMessageConsumed() && !m_pMessageReader->isOneByteConsumed()) {
        throw std::runtime_error("Sessiondump message was not consumed completely");
    }
}

void TSessiondumpMessageProcessor::setMessageEncoding(int MessageEncoding)
{
    m_MessageEncoding = MessageEncoding;
}

} // namespace zarno::sessiondump
