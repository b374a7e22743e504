// Bytes from a game server, as a fuzzer picks them, along the whole receive road: frame reader, raw-data processor,
// server packet processor, translator, message processor and queue.
//
// Input: byte 0 chooses the set-up (bits 0-1: inflater left to the first compressed packet, fixed to per-packet,
// fixed to stream; bit 2: the connection is past its login, so packets count as encrypted, their payloads are
// plaintext that the target encrypts; bit 3: a lenient (replay) message processor instead of the strict one;
// bit 4: encrypted payloads are ciphertext as given; bit 5: the rest is a recording's run of the player's own
// messages, read one after the other through the translator's client side), byte 1 the size of the pieces the stream
// arrives in (0: all at once), the rest is the stream. Nothing may crash, hang or grow; a failing message ends only
// its packet.

#include "TFuzzTransport.h"
#include "protocol/TProtocolMessageQueue.h"

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TIODeviceReader.h"

#include <QDataStream>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace zarno::network;
using namespace zarno::protocol;

namespace {

// Ids in all nine sets, among them the small ids a fuzzer reaches first, so that every optional field of the
// object readers gets its turn.
TAppearanceTypeSets fuzzAppearanceTypeSets()
{
    std::array<TAppearanceTypeSets::TTypeIdSet, TAppearanceTypeSets::SetCount> Sets;
    for (int Set = 0; Set < TAppearanceTypeSets::SetCount; ++Set) {
        for (quint16 Id = 0; Id < 64; ++Id) {
            if (Id % TAppearanceTypeSets::SetCount == Set || Id % 7 == Set) {
                Sets[Set].insert(Id);
            }
        }
        Sets[Set].insert(static_cast<quint16>(100 + Set));
        Sets[Set].insert(static_cast<quint16>(0xFF00 + Set));
    }
    return TAppearanceTypeSets(Sets);
}

// Recorded client messages one after the other until the bytes end or one fails; each costs at least its type byte.
void readRecordedClientMessages(const TAppearanceTypeSets& AppearanceTypeSets, const QByteArray& Input)
{
    auto pStream = std::make_shared<TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    pStream->appendData(Input);
    auto pProtocolReader = std::make_shared<TProtocolReader>(
        std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream));
    TProtobufServerMessageTranslator Translator(AppearanceTypeSets, pProtocolReader);
    try {
        while (pStream->bytesAvailable() > 0) {
            const qint64 Before = pStream->pos();
            Translator.translateClientMessage();
            if (pStream->pos() <= Before) {
                std::abort();
            }
        }
    } catch (const std::runtime_error&) {
        // A message cut short ends the run, as it ends a replayed recording.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size < fuzz::TFuzzTransport::HeaderSize) {
        return 0;
    }
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.network.warning=false\nzarno.protocol.critical=false"));
        return true;
    }();
    Q_UNUSED(Quiet)
    static const TAppearanceTypeSets AppearanceTypeSets = fuzzAppearanceTypeSets();

    if ((pData[0] & 32) != 0) {
        readRecordedClientMessages(AppearanceTypeSets,
            QByteArray(reinterpret_cast<const char*>(pData + fuzz::TFuzzTransport::HeaderSize),
                static_cast<int>(Size - fuzz::TFuzzTransport::HeaderSize)));
        return 0;
    }

    fuzz::TFuzzTransport Transport(pData);
    const bool Strict = (pData[0] & 8) == 0;

    auto pStream = std::make_shared<TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    auto pProtocolReader = std::make_shared<TProtocolReader>(
        std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream));
    auto pTranslator = std::make_shared<TProtobufServerMessageTranslator>(AppearanceTypeSets, pProtocolReader);
    auto pQueue = std::make_shared<TProtocolMessageQueue>();
    TProtocolServerPacketProcessor PacketProcessor(
        pStream, std::make_shared<TProtocolServerMessageProcessor>(pTranslator, pQueue, Strict));

    size_t Messages = 0;
    TPacketSequenceNumber CurrentSequenceNumber = 0;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>& pMessage) {
            // Every queued message carries the metadata of the packet it came in.
            if (!pMessage->has_meta_data() || pMessage->meta_data().sequence_number() != CurrentSequenceNumber) {
                std::abort();
            }
            ++Messages;
        });
    QObject::connect(&Transport.frameProcessor(), &TGameserverNetworkPacketProcessor::packetReceived,
        [&](TGameserverNetworkPacket Packet) {
            // A transport failure throws here and ends the connection through the frame processor.
            Transport.processReceivedPacket(Packet);
            CurrentSequenceNumber = Packet.SequenceNumber;
            // Message failures end only the packet and must never escape.
            PacketProcessor.processPacket(Packet);
            // Whether the packet was read whole or dropped, nothing of it stays behind for the next one.
            if (pStream->size() != 0) {
                std::abort();
            }
        });
    const QByteArray Input
        = Transport.wire(QByteArray(reinterpret_cast<const char*>(pData + fuzz::TFuzzTransport::HeaderSize),
            static_cast<int>(Size - fuzz::TFuzzTransport::HeaderSize)));
    Transport.feed(Input);
    // Every message costs at least its type byte; an inflated packet at most 65535 of them.
    if (Messages > static_cast<size_t>(Input.size()) * 65535) {
        std::abort();
    }
    return 0;
}
