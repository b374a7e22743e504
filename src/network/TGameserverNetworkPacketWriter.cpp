#include "network/TGameserverNetworkPacketWriter.h"

#include "network/TGameserverNetworkPacket.h"
#include "shared/io/TIODeviceWriter.h"

#include <stdexcept>

namespace zarno::network {

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(std::shared_ptr<zarno::shared::TIODeviceWriter> pWriter)
    : m_pWriter(std::move(pWriter))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

void TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket& Packet)
{
    // A wrapped length would desynchronise the stream for the server; refuse before anything goes out.
    if (Packet.Data.size() > MaximumPayloadSize) {
        throw std::invalid_argument(QStringLiteral("Packet payload of %1 bytes exceeds the frame limit of %2 bytes")
                                        .arg(Packet.Data.size())
                                        .arg(MaximumPayloadSize)
                                        .toStdString());
    }
    m_pWriter->writeUInt16(static_cast<quint16>(Packet.Data.size() + 4));
    m_pWriter->writeUInt32(Packet.SequenceNumber);
    m_pWriter->writeBytes(Packet.Data);
}

} // namespace zarno::network
