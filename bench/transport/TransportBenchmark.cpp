// One received packet, encrypted and compressed, from socket bytes to its inflated payload, measured beside the
// raw XTEA and inflate of the same bytes. Goals: 1 KiB within 100 us, 64 KiB within 2 ms, on one core.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TXteaHelper.h"
#include "support/TByteFeedDevice.h"

#include <benchmark/benchmark.h>

#include <crypto++/modes.h>
#include <crypto++/tea.h>
#include <zlib.h>

#include <QDataStream>
#include <QRandomGenerator>
#include <QtEndian>

using namespace zarno::network;

namespace {

// Builds a received frame from generated content by deflating, length-prefixing, encrypting and
// framing it, then times the way back. The full path feeds the frame to a device, lets the packet
// processor read it and decrypts and inflates it in the signal handler. The two raw benchmarks run
// Crypto++ and zlib alone on the intermediate bytes kept from the same construction. This key
// serves the encryption and both decryptions, so they have to change together.
const QByteArray Key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Game-like content: repetitive records with some noise, so that it compresses about as well as real traffic.
QByteArray makeContent(int Size)
{
    QByteArray Content;
    QRandomGenerator Random(42);
    while (Content.size() < Size) {
        // The length is passed because the literal contains zero bytes, at which a plain C string
        // would end.
        Content.append("\x64\x10\x00\x20\x00\x07", 6);
        Content.append(static_cast<char>(Random.bounded(256)));
        Content.append("creature name ", 14);
    }
    // Records are 21 bytes long, so the last one is usually cut: for 1024 bytes, 49 records make
    // 1029 and five bytes are dropped.
    Content.resize(Size);
    return Content;
}

QByteArray deflateRaw(const QByteArray& Data)
{
    z_stream Stream {};
    // Negative window bits select raw deflate, without zlib header or checksum; the inflating side
    // must be set up with the same -15.
    deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // Sized to the worst case, so that a single deflate call with Z_FINISH can complete; the
    // unused tail is cut off afterwards.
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

// The bytes of one frame as the server sends it, and the pieces it is made of.
struct TWirePacket
{
    QByteArray Content;
    QByteArray Compressed;
    QByteArray Encrypted;
    QByteArray Frame;
};

TWirePacket makeWirePacket(int ContentSize)
{
    TWirePacket Packet;
    Packet.Content = makeContent(ContentSize);
    Packet.Compressed = deflateRaw(Packet.Content);
    QByteArray Block(2, '\0');
    // This length is encrypted along with the data and counts the compressed bytes alone. It has
    // 16 bits, so the content must compress to less than 64 KiB.
    qToLittleEndian<quint16>(static_cast<quint16>(Packet.Compressed.size()), Block.data());
    Block.append(Packet.Compressed);
    shared::TXteaHelper Xtea(shared::LittleEndian);
    Xtea.setKey(Key);
    Packet.Encrypted = Xtea.encrypt(Block);
    Packet.Frame = QByteArray(6, '\0');
    // The frame length leaves out its own two bytes but counts the four that follow: 400 encrypted
    // bytes give 404, in a frame of 406.
    qToLittleEndian<quint16>(static_cast<quint16>(Packet.Encrypted.size() + 4), Packet.Frame.data());
    qToLittleEndian<quint32>(0x80000001u, Packet.Frame.data() + 2);
    Packet.Frame.append(Packet.Encrypted);
    return Packet;
}

void BM_SocketBytesToPayload(benchmark::State& State)
{
    const TWirePacket Wire = makeWirePacket(static_cast<int>(State.range(0)));
    auto pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    pXtea->setKey(Key);
    TGameserverNetworkPacketRawDataProcessor RawData(pXtea, std::make_shared<shared::TCompressionHelper>());
    auto pDevice = std::make_shared<testsupport::TByteFeedDevice>();
    TGameserverNetworkPacketProcessor Processor(
        std::make_shared<TGameserverNetworkPacketReader>(
            std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pDevice)),
        std::make_shared<TGameserverNetworkPacketWriter>(
            std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pDevice)));
    qint64 Inflated = 0;
    // Without a context object the lambda is called directly by the emitting code, so decryption
    // and inflation need no event loop and fall within the measured time.
    QObject::connect(
        &Processor, &TGameserverNetworkPacketProcessor::packetReceived, [&](TGameserverNetworkPacket Packet) {
            Packet.Encryption = EPacketEncryption::Encrypted;
            RawData.processReceivedPacket(Packet);
            Inflated += Packet.Data.size();
        });
    for (auto _ : State) {
        pDevice->feed(Wire.Frame);
        Processor.onNewPacketDataAvailable();
    }
    // Catches lost or shortened packets: 1000 iterations at 1024 bytes must add up to 1,024,000.
    if (Inflated != static_cast<qint64>(State.iterations()) * Wire.Content.size()) {
        State.SkipWithError("payload did not come out whole");
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Wire.Frame.size());
}

// Crypto++ XTEA over the same encrypted bytes, its words taken little-endian as the protocol wants.
void BM_RawXteaDecrypt(benchmark::State& State)
{
    const TWirePacket Wire = makeWirePacket(static_cast<int>(State.range(0)));
    CryptoPP::byte KeyBytes[16];
    for (int I = 0; I < 16; I += 4) {
        // Crypto++ reads XTEA words big-endian, so the bytes of each key word are reversed: 00 01
        // 02 03 becomes 03 02 01 00.
        qToBigEndian<quint32>(qFromLittleEndian<quint32>(Key.constData() + I), KeyBytes + I);
    }
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption Cipher(KeyBytes, sizeof(KeyBytes));
    QByteArray Buffer(Wire.Encrypted.size(), '\0');
    for (auto _ : State) {
        // Refilled in every iteration because the decryption works in place and would otherwise
        // run on its own output. The swapping is part of the measured time.
        for (int I = 0; I < Buffer.size(); I += 4) {
            qToBigEndian<quint32>(qFromLittleEndian<quint32>(Wire.Encrypted.constData() + I), Buffer.data() + I);
        }
        auto* pBytes = reinterpret_cast<CryptoPP::byte*>(Buffer.data());
        Cipher.ProcessData(pBytes, pBytes, static_cast<size_t>(Buffer.size()));
        benchmark::DoNotOptimize(Buffer.data());
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Buffer.size());
}

void BM_RawInflate(benchmark::State& State)
{
    const TWirePacket Wire = makeWirePacket(static_cast<int>(State.range(0)));
    z_stream Stream {};
    inflateInit2(&Stream, -15);
    // Must hold the largest content, here 65000 bytes: with Z_FINISH, inflate reports Z_STREAM_END
    // only if the whole output fits.
    std::vector<unsigned char> Output(65536);
    for (auto _ : State) {
        Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Wire.Compressed.constData()));
        Stream.avail_in = static_cast<uInt>(Wire.Compressed.size());
        Stream.next_out = Output.data();
        Stream.avail_out = static_cast<uInt>(Output.size());
        if (inflate(&Stream, Z_FINISH) != Z_STREAM_END) {
            State.SkipWithError("inflate failed");
            break;
        }
        // Readies the stream for the next iteration while keeping its allocated state, so that
        // allocation is not measured.
        inflateReset(&Stream);
        benchmark::DoNotOptimize(Output.data());
    }
    inflateEnd(&Stream);
    // Throughput counts compressed input here, encrypted bytes in the XTEA run and whole frames in
    // the full path, so compare the times rather than the rates.
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Wire.Compressed.size());
}

} // namespace

BENCHMARK(BM_SocketBytesToPayload)->Arg(1024)->Arg(65000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawXteaDecrypt)->Arg(1024)->Arg(65000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawInflate)->Arg(1024)->Arg(65000)->Unit(benchmark::kMicrosecond);
