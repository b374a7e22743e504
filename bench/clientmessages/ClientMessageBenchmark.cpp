// One client message from its envelope to frame bytes (message processor, raw-data processor, frame writer into a
// buffer), beside a hand-written append of the same message bytes and raw XTEA of the same payload.
// Goals, on one core: at most 10 us per small message; translation within 3x of the hand-written append.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolWriter.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TRsaHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <benchmark/benchmark.h>

#include <crypto++/modes.h>
#include <crypto++/tea.h>

#include <QBuffer>
#include <QtEndian>

using namespace zarno::protobuf::protocol;

namespace {

// Sixteen bytes, the key size of XTEA. TSendSide and BM_RawXteaEncrypt must go on sharing it, so
// that both encrypt under the same key.
const QByteArray Key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
// Forty entries make a message of 1 + 1 + 2 + 40 × 2 = 84 bytes, still inside the 128 bytes that
// appendByHand reserves.
constexpr int QuickLootEntries = 40;

// The source is a container slot and the destination a map coordinate, so one message exercises
// both forms of position. By hand it comes to 15 bytes.
std::shared_ptr<GameclientMessage> moveObject()
{
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->set_type(GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT);
    // MutableExtension creates the payload inside the message and returns a pointer that the
    // message owns, so pMove must not be deleted or outlive pMessage.
    auto* pMove = pMessage->MutableExtension(GameclientMessageMoveObject::payload);
    pMove->mutable_source()->mutable_container()->set_container_id(3);
    pMove->mutable_source()->mutable_container()->set_slot(7);
    pMove->mutable_object()->set_type_id(3031);
    auto* pDestination = pMove->mutable_destination()->mutable_worldmap()->mutable_coordinate();
    pDestination->set_x(32100);
    pDestination->set_y(31950);
    pDestination->set_z(7);
    pMove->set_amount(100);
    return pMessage;
}

std::shared_ptr<GameclientMessage> quickLootList()
{
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->set_type(GAMECLIENT_MESSAGE_TYPE_QUICKLOOTBLACKWHITELIST);
    auto* pList = pMessage->MutableExtension(GameclientMessageQuickLootBlackWhitelist::payload);
    pList->set_list_type(LOOT_LIST_TYPE_WHITELIST);
    for (int Entry = 0; Entry < QuickLootEntries; ++Entry) {
        pList->add_type_ids(static_cast<quint32>(3000 + Entry));
    }
    return pMessage;
}

// Kind is the benchmark argument: 0 gives the small message, and any other value gives the list.
std::shared_ptr<GameclientMessage> messageOf(int Kind)
{
    return Kind == 0 ? moveObject() : quickLootList();
}

// Writes the low byte first whatever the byte order of the host: 3031 is 0x0BD7 and goes out as D7
// 0B.
void append16(QByteArray& Bytes, quint16 Value)
{
    char Little[2];
    qToLittleEndian(Value, Little);
    Bytes.append(Little, 2);
}

// The same bytes as the translator writes, appended by hand with no records in between.
QByteArray appendByHand(const GameclientMessage& Message)
{
    QByteArray Bytes;
    // Enough for either message (15 or 84 bytes), so the baseline pays for one allocation and no
    // regrowth.
    Bytes.reserve(128);
    // Any type other than MOVEOBJECT is read as the quick-loot list, so a third kind of message
    // needs its own branch here as well as in messageOf.
    if (Message.type() == GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT) {
        const auto& Move = Message.GetExtension(GameclientMessageMoveObject::payload);
        Bytes.append(char(0x78));
        // The source takes the same five bytes as the destination's x, y and z: 0xFFFF stands
        // where x would, 64 + 3 = 67 where y would, and slot 7 where z would.
        append16(Bytes, 0xFFFF);
        append16(Bytes, static_cast<quint16>(64 + Move.source().container().container_id()));
        Bytes.append(static_cast<char>(Move.source().container().slot()));
        append16(Bytes, static_cast<quint16>(Move.object().type_id()));
        // The slot goes out a second time after the type id. Both copies belong to the 15 bytes.
        Bytes.append(static_cast<char>(Move.source().container().slot()));
        const auto& Destination = Move.destination().worldmap().coordinate();
        append16(Bytes, static_cast<quint16>(Destination.x()));
        append16(Bytes, static_cast<quint16>(Destination.y()));
        Bytes.append(static_cast<char>(Destination.z()));
        // Only the low eight bits are kept. The amount of 100 fits; 256 would be written as 0.
        Bytes.append(static_cast<char>(Move.amount()));
    } else {
        const auto& List = Message.GetExtension(GameclientMessageQuickLootBlackWhitelist::payload);
        Bytes.append(char(0x91));
        Bytes.append(static_cast<char>(List.list_type()));
        // The count precedes the ids and has 16 bits, so it can describe at most 65,535 entries.
        append16(Bytes, static_cast<quint16>(List.type_ids_size()));
        for (const quint32 TypeId : List.type_ids()) {
            append16(Bytes, static_cast<quint16>(TypeId));
        }
    }
    return Bytes;
}

// The sending chain, wired once so that its construction stays outside the timed loops. The
// translator writes through the protocol writer and the device writer into pStream, the processor
// makes a packet of it, RawData works on that packet, and FrameWriter puts it into pFrameBuffer.
// Members initialise in declaration order and later ones take earlier ones as arguments, so they
// can't be reordered freely.
struct TSendSide
{
    TSendSide()
    {
        // The constructor body runs after all members are wired. Both devices must be open and the
        // key set before the first message passes through.
        pStream->open(QIODevice::ReadWrite);
        pXtea->setKey(Key);
        pFrameBuffer->open(QIODevice::ReadWrite);
    }

    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pStream
        = std::make_shared<zarno::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter
        = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pStream);
    std::shared_ptr<zarno::protocol::TProtobufClientMessageTranslator> pTranslator
        = std::make_shared<zarno::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<zarno::protocol::TProtocolWriter>(pDeviceWriter), std::make_shared<shared::TRsaHelper>(),
            std::make_shared<zarno::protocol::TProtobufObjectPositionHelper>(), zarno::protocol::TAppearanceTypeSets());
    // This must be the very stream that the translator's writer fills, or the processor would not
    // see the translated bytes.
    zarno::protocol::TProtocolClientMessageProcessor Processor { pTranslator, pStream };
    std::shared_ptr<shared::TXteaHelper> pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    zarno::network::TGameserverNetworkPacketRawDataProcessor RawData { pXtea,
        std::make_shared<shared::TCompressionHelper>() };
    std::shared_ptr<QBuffer> pFrameBuffer = std::make_shared<QBuffer>();
    zarno::network::TGameserverNetworkPacketWriter FrameWriter { std::make_shared<zarno::shared::TIODeviceWriter>(
        QDataStream::LittleEndian, pFrameBuffer) };
};

// Times the whole chain for one message: translation, raw-data processing and frame writing. The
// message is built once and reused, so making the protobuf object is not part of the figure.
void BM_EnvelopeToFrameBytes(benchmark::State& State)
{
    TSendSide Side;
    const auto pMessage = messageOf(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        zarno::network::TGameserverNetworkPacket Packet = Side.Processor.processClientMessage(pMessage);
        Side.RawData.processPacketToSend(Packet);
        // Rewinds so that each frame overwrites the last one. Without this the buffer would grow
        // by a frame per round, and its reallocations would be timed too.
        Side.pFrameBuffer->seek(0);
        Side.FrameWriter.writePacket(Packet);
        benchmark::DoNotOptimize(Side.pFrameBuffer->data().constData());
    }
}

// Stops at the packet, before raw-data processing and framing. This is the figure to hold against
// BM_HandWrittenAppend for the factor of three.
void BM_TranslationOnly(benchmark::State& State)
{
    TSendSide Side;
    const auto pMessage = messageOf(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        const zarno::network::TGameserverNetworkPacket Packet = Side.Processor.processClientMessage(pMessage);
        benchmark::DoNotOptimize(Packet.Data.constData());
    }
}

// The lower bound for translation. Each round builds a new QByteArray, so its allocation counts.
void BM_HandWrittenAppend(benchmark::State& State)
{
    const auto pMessage = messageOf(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        const QByteArray Bytes = appendByHand(*pMessage);
        benchmark::DoNotOptimize(Bytes.constData());
    }
}

void BM_RawXteaEncrypt(benchmark::State& State)
{
    // Inner length, message, filler to whole blocks: the payload the raw-data processor encrypts.
    const int MessageSize = appendByHand(*messageOf(static_cast<int>(State.range(0)))).size();
    // Rounds up to whole blocks of eight bytes. The small message gives (2 + 15 + 7) / 8 * 8 = 24
    // bytes, the list (2 + 84 + 7) / 8 * 8 = 88.
    QByteArray Buffer((2 + MessageSize + 7) / 8 * 8, '\x11');
    CryptoPP::byte KeyBytes[16];
    for (int I = 0; I < 16; I += 4) {
        // Crypto++ reads XTEA key words as big-endian, while the helper is set to little-endian.
        // Reversing the bytes in each word, 00 01 02 03 to 03 02 01 00, yields the same four key
        // words.
        qToBigEndian<quint32>(qFromLittleEndian<quint32>(Key.constData() + I), KeyBytes + I);
    }
    // ECB enciphers each block on its own and needs no initialisation vector, which leaves the
    // bare cost of the cipher.
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption Cipher(KeyBytes, sizeof(KeyBytes));
    for (auto _ : State) {
        auto* pBytes = reinterpret_cast<CryptoPP::byte*>(Buffer.data());
        // Encrypts in place, so each round takes the previous round's output as its input. XTEA
        // does the same number of steps for any data, so this does not change the time.
        Cipher.ProcessData(pBytes, pBytes, static_cast<size_t>(Buffer.size()));
        benchmark::DoNotOptimize(Buffer.data());
    }
}

} // namespace

// Argument 0: MOVEOBJECT; 1: QUICKLOOTBLACKWHITELIST of 40 entries.
BENCHMARK(BM_EnvelopeToFrameBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslationOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenAppend)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawXteaEncrypt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
