#pragma once

#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace testsupport {
class TByteFeedDevice;
}

namespace fuzz {

// The transport half of every receive-road fuzz target. The input's first byte sets it up (bits 0-1: inflater
// left to the first compressed packet, fixed to per-packet, fixed to stream; bit 2: the connection is past its
// login, so packets count as encrypted, key 00 01 .. 0F), its second byte is the size of the pieces the rest
// arrives in (0: all at once).
class TFuzzTransport
{
public:
    static constexpr size_t HeaderSize = 2;

    explicit TFuzzTransport(const uint8_t* pData);
    ~TFuzzTransport();

    bool encrypted() const { return m_Encrypted; }
    // Marks and decrypts a received frame; transport failures throw, as on a live connection.
    void processReceivedPacket(zarno::network::TGameserverNetworkPacket& Packet);
    // Feeds the stream piece by piece until it ends or the frame processor reports a failure.
    void feed(const QByteArray& Stream);

    zarno::network::TGameserverNetworkPacketProcessor& frameProcessor() { return *m_pFrameProcessor; }

private:
    bool m_Encrypted;
    int m_PieceSize;
    bool m_Failed = false;
    std::unique_ptr<zarno::network::TGameserverNetworkPacketRawDataProcessor> m_pRawData;
    std::shared_ptr<testsupport::TByteFeedDevice> m_pDevice;
    std::unique_ptr<zarno::network::TGameserverNetworkPacketProcessor> m_pFrameProcessor;
};

} // namespace fuzz
