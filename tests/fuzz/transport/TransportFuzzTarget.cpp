// Bytes from a game server, as a fuzzer picks them, through the frame reader and the raw-data processor.
//
// Input: byte 0 chooses the set-up (bits 0-1: inflater left to the first compressed packet, fixed to per-packet,
// fixed to stream; bit 2: the connection is past its login, so packets count as encrypted, their payloads are
// plaintext that the target encrypts; bit 4: encrypted payloads are ciphertext as given), byte 1 the size of the
// pieces the stream arrives in (0: all at once), the rest is the stream. Nothing may crash, hang or grow; frames
// of up to 64 KiB are fed whole or in pieces (run with -max_len of at least 65542).

#include "TFuzzTransport.h"
#include "network/TGameserverNetworkPacket.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zarno::network;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size < fuzz::TFuzzTransport::HeaderSize) {
        return 0;
    }
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.network.warning=false"));
        return true;
    }();
    Q_UNUSED(Quiet)

    fuzz::TFuzzTransport Transport(pData);
    size_t Delivered = 0;
    QObject::connect(&Transport.frameProcessor(), &TGameserverNetworkPacketProcessor::packetReceived,
        [&](TGameserverNetworkPacket Packet) {
            Transport.processReceivedPacket(Packet);
            // Neither a frame nor its inflated content can exceed what 16 bits can count.
            if (Packet.Data.size() > 65535) {
                std::abort();
            }
            ++Delivered;
        });

    const QByteArray Stream
        = Transport.wire(QByteArray(reinterpret_cast<const char*>(pData + fuzz::TFuzzTransport::HeaderSize),
            static_cast<int>(Size - fuzz::TFuzzTransport::HeaderSize)));
    Transport.feed(Stream);
    // Every frame costs at least its six header bytes.
    if (Delivered > static_cast<size_t>(Stream.size() / 6)) {
        std::abort();
    }
    return 0;
}
