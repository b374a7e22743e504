/*
 * Parses a frame in two steps, header and then payload, so that either can wait for more bytes.
 * The header's six bytes are consumed at once and kept in m_Header until readPacket has taken the
 * payload and copied the marks. Callers check isHeaderRead first, because a second readHeader
 * would take payload bytes for a header.
 */
#include "network/TGameserverNetworkPacketReader.h"

#include "shared/io/TIODeviceReader.h"

#include <stdexcept>

namespace zarno::network {

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(std::shared_ptr<zarno::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::isHeaderRead() const
{
    return m_Header.HeaderRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    // Nothing is consumed before all six bytes are there, so a partial header stays in the device
    // for a later call.
    if (!m_pReader->hasBytes(HeaderSize)) {
        return;
    }
    const quint16 Length = m_pReader->readUInt16();
    const quint32 HeaderWord = m_pReader->readUInt32();
    // The length counts the header word; anything shorter leaves the stream without a frame boundary.
    if (Length < 4) {
        throw std::runtime_error(QStringLiteral("Invalid packet length %1").arg(Length).toStdString());
    }
    m_Header.Length = Length;
    // A Length of 20 is 4 bytes of header word and 16 of payload; the check above keeps this from
    // wrapping below zero.
    m_Header.PayloadLength = static_cast<quint16>(Length - 4);
    // The low 30 bits are the number and the top two are flags: 0x80000005 is sequence number 5
    // with PerPacket set.
    m_Header.SequenceNumber = HeaderWord & SequenceNumberMask;
    m_Header.PerPacket = (HeaderWord & PerPacketCompressionBit) != 0;
    m_Header.Stream = (HeaderWord & StreamCompressionBit) != 0;
    m_Header.HeaderRead = true;
}

TGameserverNetworkPacketReader::THeader TGameserverNetworkPacketReader::getHeader() const
{
    return m_Header;
}

bool TGameserverNetworkPacketReader::isPacketReady()
{
    return m_Header.HeaderRead && m_pReader->hasBytes(m_Header.PayloadLength);
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::readPacket()
{
    if (!isPacketReady()) {
        throw std::runtime_error("Packet is not ready");
    }
    TGameserverNetworkPacket Packet(
        TGameserverNetworkPacket::OriginGameserver, m_pReader->readBytes(m_Header.PayloadLength));
    Packet.SequenceNumber = m_Header.SequenceNumber;
    // Stream wins if both flags are set.
    if (m_Header.Stream) {
        Packet.Compression = EPacketCompression::Stream;
    } else if (m_Header.PerPacket) {
        Packet.Compression = EPacketCompression::PerPacket;
    }
    clearHeader();
    return Packet;
}

void TGameserverNetworkPacketReader::clearHeader()
{
    m_Header = THeader();
}

} // namespace zarno::network
