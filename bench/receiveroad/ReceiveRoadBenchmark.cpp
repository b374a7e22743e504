// The whole receive road of one encrypted, compressed packet: socket bytes, frame reader, sequence flow, XTEA and
// inflate, message reading, the queue and its typed signals, wired as a live session wires them. Beside it the
// baseline: Crypto++ XTEA and zlib inflate of the same bytes, the work no client can skip.
// Goals on one core: a 1 KiB packet of five talk messages and one of 1,024 Pings within 100 us each, a full map
// (18 x 14 x 8 fields) within 2 ms, and the road of the talk packets (five, and a busy one of 64) within 3x of
// their baseline.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TXteaHelper.h"
#include "support/TByteFeedDevice.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeServerMessage.h"
#include "support/TFakeXtea.h"

#include <benchmark/benchmark.h>

#include <crypto++/modes.h>
#include <crypto++/tea.h>
#include <zlib.h>

#include <QtEndian>

#include <array>

using namespace zarno::network;
using testsupport::TFakeServerMessage;

namespace {

const QByteArray RoadKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

constexpr quint8 PingType = 29;
constexpr quint8 TalkType = 170;
constexpr quint8 FullMapType = 100;
constexpr quint16 MapGround = 0x0400;
constexpr quint16 MapPlain = 0x0500;
constexpr quint16 MapStackable = 3031;

// Talk messages of about 200 bytes each: five make 1 KiB of content.
QByteArray talkPacketContent(int Count)
{
    QByteArray Content;
    for (int Index = 0; Index < Count; ++Index) {
        Content += TFakeServerMessage(TalkType)
                       .u32(1000 + Index)
                       .string("Nerula Vantis")
                       .boolean(false)
                       .u16(85)
                       .u8(1) // say, with the speaker's position
                       .u16(1000)
                       .u16(1000)
                       .u8(7)
                       .string(QByteArray(170, static_cast<char>('a' + Index % 26)))
                       .bytes();
    }
    return Content;
}

QByteArray pingPacketContent()
{
    return QByteArray(1024, static_cast<char>(PingType));
}

// A full map at (1000, 1000, 7): ground and a plain object on every field, a stackable on every third.
QByteArray fullMapContent()
{
    TFakeServerMessage Map(FullMapType);
    Map.u16(1000).u16(1000).u8(7);
    for (int Index = 0; Index < 18 * 14 * 8; ++Index) {
        Map.u16(MapGround).u16(MapPlain);
        if (Index % 3 == 0)
            Map.u16(MapStackable).u8(static_cast<quint8>(Index % 100 + 1));
        Map.u16(0xFF00);
    }
    return Map.bytes();
}

zarno::protocol::TAppearanceTypeSets roadAppearanceTypeSets()
{
    std::array<zarno::protocol::TAppearanceTypeSets::TTypeIdSet, zarno::protocol::TAppearanceTypeSets::SetCount> Sets;
    Sets[zarno::protocol::TAppearanceTypeSets::Cumulative] = { MapStackable };
    return zarno::protocol::TAppearanceTypeSets(Sets);
}

QByteArray deflateRoadContent(const QByteArray& Data)
{
    z_stream Stream {};
    deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray Out(static_cast<int>(deflateBound(&Stream, static_cast<uLong>(Data.size()))), '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
    Stream.avail_out = static_cast<uInt>(Out.size());
    deflate(&Stream, Z_FINISH);
    Out.resize(Out.size() - static_cast<int>(Stream.avail_out));
    deflateEnd(&Stream);
    return Out;
}

// One packet as the server sends it: compressed content behind its inner length, padded and encrypted.
struct TRoadPacket
{
    explicit TRoadPacket(const QByteArray& PacketContent)
        : content(PacketContent)
        , compressed(deflateRoadContent(PacketContent))
        , encrypted(testsupport::TFakeXtea::encrypt(
              testsupport::TFakeFrameCodec::padToBlock(testsupport::TFakeFrameCodec::withInnerLength(compressed), 0),
              RoadKey))
    {
    }

    QByteArray frame(quint32 SequenceNumber) const
    {
        return testsupport::TFakeFrameCodec::frame(
            SequenceNumber | testsupport::TFakeFrameCodec::PerPacketBit, encrypted);
    }

    QByteArray content;
    QByteArray compressed;
    QByteArray encrypted;
};

// The receiving half of a live session's protocol stack on one connection.
class TReceiveRoad
{
public:
    TReceiveRoad()
    {
        m_pMessageStream->open(QIODevice::ReadWrite);
        m_pXtea->setKey(RoadKey);
        QObject::connect(
            &m_Frames, &TGameserverNetworkPacketProcessor::packetReceived, [this](TGameserverNetworkPacket Packet) {
                // The connection marks what it receives once its login is encrypted.
                Packet.Encryption = EPacketEncryption::Encrypted;
                Packet.ConnectionType = EConnectionType::Protected;
                m_Flow.onPacketReceived(std::move(Packet));
            });
        QObject::connect(&m_Flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](TGameserverNetworkPacket Packet) {
                m_RawData.processReceivedPacket(Packet);
                if (!m_PacketProcessor.processPacket(Packet))
                    ++failures;
            });
        QObject::connect(&m_Flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            [this](EConnectionType) { ++connectionPings; });
        QObject::connect(m_pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedMessage, &m_Flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
        const auto Count = [this](const auto&) { ++typedMessages; };
        QObject::connect(m_pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedPingMessage, Count);
        QObject::connect(m_pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedTalkMessage, Count);
        QObject::connect(m_pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedFullMapMessage, Count);
    }

    // Not inlined, so that a callgrind run can count the instructions of one packet by this name.
    Q_NEVER_INLINE void receive(const QByteArray& Frame)
    {
        m_pSocket->feed(Frame);
        m_Frames.onNewPacketDataAvailable();
    }

    std::int64_t typedMessages = 0;
    std::int64_t connectionPings = 0;
    std::int64_t failures = 0;

private:
    std::shared_ptr<testsupport::TByteFeedDevice> m_pSocket = std::make_shared<testsupport::TByteFeedDevice>();
    TGameserverNetworkPacketProcessor m_Frames { std::make_shared<TGameserverNetworkPacketReader>(
                                                     std::make_shared<zarno::shared::TIODeviceReader>(
                                                         QDataStream::LittleEndian, m_pSocket)),
        std::make_shared<TGameserverNetworkPacketWriter>(
            std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pSocket)) };
    TGameserverNetworkPacketSequenceFlowProcessor m_Flow;
    std::shared_ptr<shared::TXteaHelper> m_pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    TGameserverNetworkPacketRawDataProcessor m_RawData { m_pXtea, std::make_shared<shared::TCompressionHelper>() };
    std::shared_ptr<TUnencryptedRawMessageStream> m_pMessageStream = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> m_pQueue
        = std::make_shared<zarno::protocol::TProtocolMessageQueue>();
    zarno::protocol::TProtocolServerPacketProcessor m_PacketProcessor { m_pMessageStream,
        std::make_shared<zarno::protocol::TProtocolServerMessageProcessor>(
            std::make_shared<zarno::protocol::TProtobufServerMessageTranslator>(roadAppearanceTypeSets(),
                std::make_shared<zarno::protocol::TProtocolReader>(
                    std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pMessageStream))),
            m_pQueue, true) };
};

enum class ERoadContent { Talk, Pings, FullMap, BusyTalk };

constexpr int BusyTalkMessages = 64;

QByteArray roadContent(ERoadContent Content)
{
    switch (Content) {
    case ERoadContent::Talk:
        return talkPacketContent(5);
    case ERoadContent::BusyTalk:
        return talkPacketContent(BusyTalkMessages);
    case ERoadContent::Pings:
        return pingPacketContent();
    case ERoadContent::FullMap:
        return fullMapContent();
    }
    return {};
}

std::int64_t messagesIn(ERoadContent Content)
{
    switch (Content) {
    case ERoadContent::Talk:
        return 5;
    case ERoadContent::Pings:
        return 1024;
    case ERoadContent::FullMap:
        return 1;
    case ERoadContent::BusyTalk:
        return BusyTalkMessages;
    }
    return 0;
}

void BM_SocketBytesToTypedSignals(benchmark::State& State)
{
    const auto Content = static_cast<ERoadContent>(State.range(0));
    const TRoadPacket Packet(roadContent(Content));
    TReceiveRoad Road;
    // Each packet takes the next number; building its frame (one copy of the bytes) stays in the loop, it is
    // far below the noise of the road.
    quint32 SequenceNumber = 1;
    // A session that has run for a while: the bookkeeping is in its steady state.
    for (int Warm = 0; Warm < 2048; ++Warm)
        Road.receive(Packet.frame(SequenceNumber++));
    const std::int64_t MessagesBefore = Road.typedMessages;
    const std::int64_t ConnectionPingsBefore = Road.connectionPings;
    for (auto _ : State)
        Road.receive(Packet.frame(SequenceNumber++));
    if (Road.failures != 0 || Road.typedMessages - MessagesBefore != messagesIn(Content) * State.iterations())
        State.SkipWithError("messages were lost on the road");
    State.counters["messages"] = double(messagesIn(Content));
    State.counters["connectionPings"]
        = benchmark::Counter(double(Road.connectionPings - ConnectionPingsBefore), benchmark::Counter::kAvgIterations);
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Packet.content.size());
}

// What no client can skip: Crypto++ XTEA (words taken little-endian) and zlib inflate of the same bytes.
void BM_RawXteaAndInflate(benchmark::State& State)
{
    const TRoadPacket Packet(roadContent(static_cast<ERoadContent>(State.range(0))));
    CryptoPP::byte KeyBytes[16];
    for (int I = 0; I < 16; I += 4)
        qToBigEndian<quint32>(qFromLittleEndian<quint32>(RoadKey.constData() + I), KeyBytes + I);
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption Cipher(KeyBytes, sizeof(KeyBytes));
    QByteArray Buffer(Packet.encrypted.size(), '\0');
    std::vector<unsigned char> Output(static_cast<size_t>(Packet.content.size()) + 64);
    z_stream Stream {};
    inflateInit2(&Stream, -15);
    for (auto _ : State) {
        for (int I = 0; I < Buffer.size(); I += 4)
            qToBigEndian<quint32>(qFromLittleEndian<quint32>(Packet.encrypted.constData() + I), Buffer.data() + I);
        auto* pBytes = reinterpret_cast<CryptoPP::byte*>(Buffer.data());
        Cipher.ProcessData(pBytes, pBytes, static_cast<size_t>(Buffer.size()));
        for (int I = 0; I < Buffer.size(); I += 4)
            qToLittleEndian<quint32>(qFromBigEndian<quint32>(Buffer.constData() + I), Buffer.data() + I);
        Stream.next_in = pBytes + 2;
        Stream.avail_in = qFromLittleEndian<quint16>(pBytes);
        Stream.next_out = Output.data();
        Stream.avail_out = static_cast<uInt>(Output.size());
        if (inflate(&Stream, Z_FINISH) != Z_STREAM_END) {
            State.SkipWithError("inflate failed");
            break;
        }
        inflateReset(&Stream);
        benchmark::DoNotOptimize(Output.data());
    }
    inflateEnd(&Stream);
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Packet.content.size());
}

// The part of the Ping road that must stay as it is: per Ping the queue's two signals (every message, then the
// typed one) and the sequence flow's request for one connection ping answer, each with one receiver as on the
// road. No reading, no bookkeeping: what is left when everything else costs nothing.
void BM_PingSignalsAlone(benchmark::State& State)
{
    zarno::protocol::TProtocolMessageQueue Queue;
    TGameserverNetworkPacketSequenceFlowProcessor Flow;
    std::int64_t Received = 0;
    QObject::connect(&Queue, &zarno::protocol::TProtocolMessageQueue::receivedMessage,
        [&Received](std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pMessage) {
            Received += pMessage != nullptr;
        });
    QObject::connect(&Queue, &zarno::protocol::TProtocolMessageQueue::receivedPingMessage,
        [&Received](const zarno::protobuf::protocol::GameserverMessagePing&) { ++Received; });
    QObject::connect(&Flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
        [&Received](EConnectionType) { ++Received; });
    auto pEnvelope = std::make_shared<zarno::protobuf::protocol::GameserverMessage>();
    const zarno::protobuf::protocol::GameserverMessagePing Ping;
    for (auto _ : State) {
        for (int Message = 0; Message < 1024; ++Message) {
            Q_EMIT Queue.receivedMessage(pEnvelope);
            Q_EMIT Queue.receivedPingMessage(Ping);
            Q_EMIT Flow.sendConnectionPing(EConnectionType::Protected);
        }
    }
    if (Received != 3 * 1024 * State.iterations())
        State.SkipWithError("signals were lost");
}

void roadContents(benchmark::internal::Benchmark* pBenchmark)
{
    pBenchmark->ArgName("content")
        ->Arg(int(ERoadContent::Talk))
        ->Arg(int(ERoadContent::Pings))
        ->Arg(int(ERoadContent::FullMap))
        ->Arg(int(ERoadContent::BusyTalk));
}

BENCHMARK(BM_SocketBytesToTypedSignals)->Apply(roadContents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawXteaAndInflate)->Apply(roadContents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PingSignalsAlone)->Unit(benchmark::kMicrosecond);

} // namespace
