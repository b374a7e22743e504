#pragma once

#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

// Reads packet headers (magic, length, type, time) on the IO reader it shares with the other element readers.
class TSessiondumpPacketReader
{
public:
    // Far above what a game server's packet holds; a length beyond it is taken for damage, not waited for.
    static constexpr quint32 DefaultMaximumPacketLength = 64u * 1024u * 1024u;

    explicit TSessiondumpPacketReader(std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // Reads a header once its 10 bytes are present. Throws "Magic byte of sessiondump packet is invalid",
    // "Packet type of sessiondump packet is invalid", and "Packet length of sessiondump packet is invalid" for a
    // length below the header's own 5 bytes or above the maximum.
    virtual void readPacketHeader();
    virtual TSessiondumpPacketInfo packetInfo() const;
    virtual void skipRestOfPacket();
    virtual bool isPacketConsumed() const;
    // A header has been read, nothing of the packet yet, and all its message bytes are present.
    virtual bool isCompletePacketAvailable() const;
    virtual void reset();
    // A message ran past the packet's end: the packet is damaged.
    bool isBeyondPacketEnd() const;

    void setMaximumPacketLength(quint32 MaximumPacketLength);
    quint32 maximumPacketLength() const;

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pIODeviceReader;
    TSessiondumpPacketInfo m_PacketInfo;
    quint32 m_MaximumPacketLength = DefaultMaximumPacketLength;
};

} // namespace zarno::sessiondump
