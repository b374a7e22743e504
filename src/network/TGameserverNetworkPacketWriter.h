#pragma once

#include <memory>

namespace zarno::shared {
class TIODeviceWriter;
}

namespace zarno::network {

struct TGameserverNetworkPacket;

// Puts frames on a connection: uint16 length (payload + 4), the whole uint32 sequence number, the payload.
class TGameserverNetworkPacketWriter
{
public:
    // The largest payload that a 16-bit frame length can describe.
    static constexpr int MaximumPayloadSize = 65531;

    explicit TGameserverNetworkPacketWriter(std::shared_ptr<zarno::shared::TIODeviceWriter> pWriter);
    virtual ~TGameserverNetworkPacketWriter();

    // A payload above MaximumPayloadSize is refused with std::invalid_argument and nothing is written.
    virtual void writePacket(const TGameserverNetworkPacket& Packet);

private:
    std::shared_ptr<zarno::shared::TIODeviceWriter> m_pWriter;
};

} // namespace zarno::network
