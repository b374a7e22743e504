#pragma once

#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace shared {
class TXteaHelper;
}
namespace testsupport {
class TByteFeedDevice;
}

namespace fuzz {

// The transport half of every receive-road fuzz target. The input's first byte sets it up (bits 0-1: inflater
// left to the first compressed packet, fixed to per-packet, fixed to stream; bit 2: the connection is past its
// login, so packets count as encrypted, key 00 01 .. 0F; bit 4: with bit 2, the frames' payloads are taken as
// ciphertext as they stand), its second byte is the size of the pieces the rest arrives in (0: all at once).
//
// Mutated ciphertext almost never decrypts to a block whose inner length fits, so by default the payload of each
// encrypted frame is plaintext (inner length and message, as the fuzzer picks them) that wire() pads and
// encrypts: the layers behind decryption get the fuzzer's bytes.
class TFuzzTransport
{
public:
    static constexpr size_t HeaderSize = 2;

    explicit TFuzzTransport(const uint8_t* pData);
    ~TFuzzTransport();

    bool encrypted() const { return m_Encrypted; }
    // The bytes as they arrive on the wire: Input itself, or with each whole frame's plaintext payload padded and
    // encrypted (frame lengths adjusted; a broken or partial frame and all behind it stay as they are).
    QByteArray wire(const QByteArray& Input) const;
    // Marks and decrypts a received frame; transport failures throw, as on a live connection.
    void processReceivedPacket(zarno::network::TGameserverNetworkPacket& Packet);
    // Feeds the stream piece by piece until it ends or the frame processor reports a failure.
    void feed(const QByteArray& Stream);

    zarno::network::TGameserverNetworkPacketProcessor& frameProcessor() { return *m_pFrameProcessor; }

private:
    bool m_Encrypted;
    bool m_CiphertextAsGiven;
    int m_PieceSize;
    bool m_Failed = false;
    std::shared_ptr<::shared::TXteaHelper> m_pXtea;
    std::unique_ptr<zarno::network::TGameserverNetworkPacketRawDataProcessor> m_pRawData;
    std::shared_ptr<testsupport::TByteFeedDevice> m_pDevice;
    std::unique_ptr<zarno::network::TGameserverNetworkPacketProcessor> m_pFrameProcessor;
};

} // namespace fuzz
