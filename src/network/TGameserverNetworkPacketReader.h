#pragma once

#include "network/TGameserverNetworkPacket.h"

#include <memory>

namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::network {

// Cuts whole frames out of a connection's input: uint16 length (payload + 4), uint32 header word, payload.
class TGameserverNetworkPacketReader
{
public:
    static constexpr int HeaderSize = 6;
    static constexpr quint32 SequenceNumberMask = 0x3FFFFFFFu;
    static constexpr quint32 StreamCompressionBit = 0x40000000u;
    static constexpr quint32 PerPacketCompressionBit = 0x80000000u;

    struct THeader
    {
        bool HeaderRead = false;
        quint16 Length = 0;
        quint16 PayloadLength = 0;
        TPacketSequenceNumber SequenceNumber = 0;
        bool PerPacket = false;
        bool Stream = false;
    };

    explicit TGameserverNetworkPacketReader(std::shared_ptr<zarno::shared::TIODeviceReader> pReader);
    virtual ~TGameserverNetworkPacketReader();

    virtual bool isHeaderRead() const;
    // Reads the header once six bytes are there. A length below 4 cannot frame anything: std::runtime_error.
    virtual void readHeader();
    virtual THeader getHeader() const;
    virtual bool isPacketReady();
    // std::runtime_error "Packet is not ready" unless isPacketReady.
    virtual TGameserverNetworkPacket readPacket();
    // Forgets a partly read frame, for a connection that starts afresh.
    virtual void clearHeader();

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pReader;
    THeader m_Header;
};

} // namespace zarno::network
