#include "sessiondump/TSessiondumpPacketReader.h"

#include "shared/io/TIODeviceReader.h"

#include <limits>
#include <stdexcept>

namespace zarno::sessiondump {

namespace {

// Magic, length, type and time.
constexpr qint64 PacketHeaderBytes = 10;
// The length counts the type and time bytes too.
constexpr quint32 PacketLengthOfEmptyPacket = 5;

} // namespace

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader)
    : m_pIODeviceReader(std::move(pIODeviceReader))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_PacketInfo.headerRead;
}

void TSessiondumpPacketReader::readPacketHeader()
{
    zarno::shared::TIODeviceReader& Reader = *m_pIODeviceReader;
    if (!Reader.hasBytes(PacketHeaderBytes)) {
        return;
    }
    TSessiondumpPacketInfo Info;
    Info.startPosition = static_cast<quint32>(Reader.pos());
    if (Reader.readUInt8() != 0x70) {
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    }
    Info.packetLength = Reader.readUInt32();
    // A shorter length would put the packet's end before its first message, a longer one past what positions
    // can address or what is worth waiting for: either way the file is damaged.
    const qint64 EndPosition = Reader.pos() + static_cast<qint64>(Info.packetLength);
    if (Info.packetLength < PacketLengthOfEmptyPacket || Info.packetLength > m_MaximumPacketLength
        || EndPosition > std::numeric_limits<quint32>::max()) {
        throw std::runtime_error("Packet length of sessiondump packet is invalid");
    }
    Info.endPosition = static_cast<quint32>(EndPosition);
    Info.packetType = Reader.readUInt8();
    if (Info.packetType != 1 && Info.packetType != 2) {
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    }
    Info.time = static_cast<qint64>(Reader.readUInt32());
    Info.firstMessagePosition = static_cast<quint32>(Reader.pos());
    Info.messageBytes = Info.endPosition - Info.firstMessagePosition;
    Info.headerRead = true;
    m_PacketInfo = Info;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::packetInfo() const
{
    return m_PacketInfo;
}

void TSessiondumpPacketReader::skipRestOfPacket()
{
    m_pIODeviceReader->skipTo(m_PacketInfo.endPosition);
    reset();
}

bool TSessiondumpPacketReader::isPacketConsumed() const
{
    return m_pIODeviceReader->pos() == m_PacketInfo.endPosition;
}

bool TSessiondumpPacketReader::isCompletePacketAvailable() const
{
    return m_PacketInfo.headerRead && m_pIODeviceReader->pos() == m_PacketInfo.firstMessagePosition
        && m_pIODeviceReader->hasBytes(m_PacketInfo.messageBytes);
}

void TSessiondumpPacketReader::reset()
{
    m_PacketInfo = TSessiondumpPacketInfo();
}

bool TSessiondumpPacketReader::isBeyondPacketEnd() const
{
    return m_pIODeviceReader->pos() > m_PacketInfo.endPosition;
}

void TSessiondumpPacketReader::setMaximumPacketLength(quint32 MaximumPacketLength)
{
    m_MaximumPacketLength = MaximumPacketLength;
}

quint32 TSessiondumpPacketReader::maximumPacketLength() const
{
    return m_MaximumPacketLength;
}

} // namespace zarno::sessiondump
