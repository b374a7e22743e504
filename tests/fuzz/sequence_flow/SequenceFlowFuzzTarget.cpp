// Packets of two connections, as a fuzzer numbers and marks them, through the sequence-flow processor.
//
// Input: records of three bytes. Byte 0: bits 0-1 the kind (0, 1: a packet; 2: the connections in use change to
// bits 2-3; 3: a packet that starts a new numbering base), bit 2 the connection (unprotected when set), bit 3 the
// packet is encrypted, bits 4-6 the number of Pings that its dispatch yields, bit 7 the number is absolute. Bytes
// 1-2: the number, little-endian, absolute (kind 3: shifted left by 14) or as a signed step from the last one. A
// record whose number would leave the 30 bits a frame carries is skipped: such numbers never reach the processor,
// and the server's wrap-around is not handled. Each encrypted number is
// forwarded at most once and in increasing order, the bookkeeping stays bounded, and nothing but the cap on
// waiting packets is raised.

#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

using namespace zarno::network;
using namespace zarno::protobuf::protocol;

namespace {

constexpr size_t RecordSize = 3;
constexpr qint64 WireNumberLimit = qint64(1) << 30;
const char CapText[] = "Too many packets waiting for sequence number ";

// The two messages a dispatch hands over, made once: the processor keeps nothing of an envelope, and making one
// for every message was a third of each run. Only the number changes between uses.
const std::shared_ptr<GameserverMessage>& flowMessage(TPacketSequenceNumber Number, bool Ping)
{
    static const std::shared_ptr<GameserverMessage> pOrdinary = std::make_shared<GameserverMessage>();
    static const std::shared_ptr<GameserverMessage> pPing = [] {
        auto pMessage = std::make_shared<GameserverMessage>();
        pMessage->MutableExtension(GameserverMessagePing::payload);
        return pMessage;
    }();
    const auto& pMessage = Ping ? pPing : pOrdinary;
    pMessage->mutable_meta_data()->set_sequence_number(Number);
    return pMessage;
}

// A packet's data is its count of Pings; the eight possible ones are shared rather than allocated per record.
const QByteArray& pingCountData(int Pings)
{
    static const std::array<QByteArray, 8> Data = [] {
        std::array<QByteArray, 8> Counts;
        for (int Count = 0; Count < 8; ++Count) {
            Counts[Count] = QByteArray(1, static_cast<char>(Count));
        }
        return Counts;
    }();
    return Data[Pings];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    using TProcessor = TGameserverNetworkPacketSequenceFlowProcessor;
    TProcessor Processor;
    std::optional<TPacketSequenceNumber> LastForwarded;
    QObject::connect(&Processor, &TProcessor::packetForwarded, [&](const TGameserverNetworkPacket& Packet) {
        if (Packet.Encryption == EPacketEncryption::Encrypted) {
            if (LastForwarded && Packet.SequenceNumber <= *LastForwarded) {
                std::abort(); // forwarded twice or out of order
            }
            LastForwarded = Packet.SequenceNumber;
        }
        // The dispatch of the packet: its Pings, then an ordinary message.
        const int Pings = Packet.Data.isEmpty() ? 0 : Packet.Data.at(0);
        for (int Ping = 0; Ping < Pings; ++Ping) {
            Processor.handleAnyMessage(flowMessage(Packet.SequenceNumber, true));
        }
        Processor.handleAnyMessage(flowMessage(Packet.SequenceNumber, false));
    });

    TPacketSequenceNumber Number = 0;
    for (size_t Offset = 0; Offset + RecordSize <= Size; Offset += RecordSize) {
        const uint8_t Marks = pData[Offset];
        const uint16_t Value = static_cast<uint16_t>(pData[Offset + 1] | (pData[Offset + 2] << 8));
        if ((Marks & 3) == 2) {
            Processor.onConnectionsUsedChanged(static_cast<EConnectionsUsed>((Marks >> 2) & 3));
            continue;
        }
        qint64 Candidate = 0;
        if (Marks & 0x80) {
            Candidate = (Marks & 3) == 3 ? qint64(Value) << 14 : Value;
        } else {
            Candidate = qint64(Number) + static_cast<int16_t>(Value);
        }
        if (Candidate < 0 || Candidate >= WireNumberLimit) {
            continue;
        }
        Number = static_cast<TPacketSequenceNumber>(Candidate);
        TGameserverNetworkPacket Packet;
        Packet.SequenceNumber = Number;
        Packet.ConnectionType = (Marks & 4) ? EConnectionType::Unprotected : EConnectionType::Protected;
        Packet.Encryption = (Marks & 8) ? EPacketEncryption::Encrypted : EPacketEncryption::Unencrypted;
        Packet.Data = pingCountData((Marks >> 4) & 7);
        try {
            Processor.onPacketReceived(Packet);
        } catch (const std::runtime_error& Error) {
            if (std::strncmp(Error.what(), CapText, sizeof(CapText) - 1) != 0) {
                std::abort();
            }
        }
        if (Processor.pendingPacketCount() > TProcessor::MaximumPendingPackets
            || Processor.deliveryRecordCount() > TProcessor::MaximumRecords
            || Processor.packetInfoCount() > TProcessor::MaximumRecords) {
            std::abort();
        }
    }
    return 0;
}
