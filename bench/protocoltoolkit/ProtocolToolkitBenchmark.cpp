// Each helper beside the raw library call it wraps, on the same data; the helper should stay within 1.3x of the
// raw call for inputs of 1 KiB and more.
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/crypto/TXteaHelper.h"

#include "ProtocolTestData.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <crypto++/tea.h>
#include <lzma.h>
#include <zlib.h>

#include <stdexcept>

namespace {

// 32 hex digits make the 16 bytes of an XTEA key. The raw cipher is told the length 16 separately,
// so a shorter key here would be read past its end.
const QByteArray XteaKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// The library wants the total over all rounds, so this has to be called after the timed loop, when
// the iteration count is final. The cast comes first to keep the product in 64 bits.
void setBytesProcessed(benchmark::State& State, qint64 BytesPerIteration)
{
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * BytesPerIteration);
}

// XTEA -------------------------------------------------------------------------------------------------------

void BM_XteaEncryptHelper(benchmark::State& State)
{
    shared::TXteaHelper Helper(shared::LittleEndian);
    Helper.setKey(XteaKey);
    const QByteArray Plain = testdata::sampleContent(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        benchmark::DoNotOptimize(Helper.encrypt(Plain));
    }
    setBytesProcessed(State, Plain.size());
}

void BM_XteaDecryptHelper(benchmark::State& State)
{
    shared::TXteaHelper Helper(shared::LittleEndian);
    Helper.setKey(XteaKey);
    // The cipher text is made before the loop, so only decryption is timed. Throughput counts the
    // cipher text's bytes.
    const QByteArray Cipher = Helper.encrypt(testdata::sampleContent(static_cast<int>(State.range(0))));
    for (auto _ : State) {
        benchmark::DoNotOptimize(Helper.decrypt(Cipher));
    }
    setBytesProcessed(State, Cipher.size());
}

// Encrypts or decrypts in place, block by block, with no result buffer to allocate. Each round
// works on the output of the last one, which does not change the cost: XTEA does the same
// operations whatever the data.
template <typename TCipher> void runRawXtea(benchmark::State& State)
{
    TCipher Cipher;
    Cipher.SetKey(reinterpret_cast<const CryptoPP::byte*>(XteaKey.constData()), 16);
    QByteArray Buffer = testdata::sampleContent(static_cast<int>(State.range(0)));
    // The non-const data() detaches the array from any shared copy, so the writes below stay in
    // this buffer. The pointer remains valid because the buffer is never resized.
    auto* pData = reinterpret_cast<CryptoPP::byte*>(Buffer.data());
    for (auto _ : State) {
        // XTEA works on blocks of 8 bytes: 64 bytes take 8 calls, at offsets 0 to 56. With a size
        // that is no multiple of 8, the last call would run past the end.
        for (int Offset = 0; Offset < Buffer.size(); Offset += 8) {
            Cipher.ProcessBlock(pData + Offset);
        }
        benchmark::ClobberMemory();
    }
    setBytesProcessed(State, Buffer.size());
}

void BM_XteaEncryptRawCryptopp(benchmark::State& State)
{
    runRawXtea<CryptoPP::XTEA::Encryption>(State);
}

void BM_XteaDecryptRawCryptopp(benchmark::State& State)
{
    runRawXtea<CryptoPP::XTEA::Decryption>(State);
}

// All sizes are multiples of the 8-byte block, as the raw loop requires. Helper and raw call get
// the same three, so that their rows compare directly.
BENCHMARK(BM_XteaEncryptHelper)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_XteaEncryptRawCryptopp)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_XteaDecryptHelper)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_XteaDecryptRawCryptopp)->Arg(64)->Arg(1024)->Arg(16384);

// Inflate ----------------------------------------------------------------------------------------------------

void BM_InflatePerPacketHelper(benchmark::State& State)
{
    const QByteArray Payload = testdata::deflateRaw(testdata::sampleContent(static_cast<int>(State.range(0))));
    shared::TCompressionHelper Helper;
    // One helper inflates the same complete payload again and again, so it is set up with true.
    // The benchmark of a continuous stream passes false.
    Helper.init(true);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Helper.inflate(Payload));
    }
    setBytesProcessed(State, State.range(0));
}

void BM_InflatePerPacketRawZlib(benchmark::State& State)
{
    const QByteArray Payload = testdata::deflateRaw(testdata::sampleContent(static_cast<int>(State.range(0))));
    // Four times the largest size tested, so a single inflate call has room for the whole output.
    std::vector<unsigned char> Output(65536);
    z_stream Stream {};
    // Negative window bits select raw deflate data, without zlib header and checksum.
    inflateInit2(&Stream, -MAX_WBITS);
    for (auto _ : State) {
        Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Payload.constData()));
        Stream.avail_in = static_cast<uInt>(Payload.size());
        Stream.next_out = Output.data();
        Stream.avail_out = static_cast<uInt>(Output.size());
        // With Z_FINISH, Z_STREAM_END means that the whole payload was decoded in this one call.
        // Any other result ends the run with an error instead of timing partial work.
        if (inflate(&Stream, Z_FINISH) != Z_STREAM_END) {
            State.SkipWithError("inflate failed");
            break;
        }
        // Readies the decoder for the next round without freeing and allocating its state, so
        // set-up cost stays out of the figure.
        inflateReset(&Stream);
        benchmark::ClobberMemory();
    }
    inflateEnd(&Stream);
    setBytesProcessed(State, State.range(0));
}

BENCHMARK(BM_InflatePerPacketHelper)->Arg(256)->Arg(1024)->Arg(16384);
BENCHMARK(BM_InflatePerPacketRawZlib)->Arg(256)->Arg(1024)->Arg(16384);

// Pieces of one continuous stream; a new stream starts (untimed) when the pieces run out.
const std::vector<QByteArray>& streamPieces()
{
    // Built once, on the first call, and shared by both stream benchmarks. They call this before
    // their loops, so compressing 2,048 messages of 1 KiB is not timed.
    static const std::vector<QByteArray> Pieces = [] {
        std::vector<QByteArray> Messages;
        for (quint32 Index = 0; Index < 2048; ++Index) {
            Messages.push_back(testdata::sampleContent(1024, Index + 1));
        }
        return testdata::deflateStreamPieces(Messages);
    }();
    return Pieces;
}

void BM_InflateStreamPiecesHelper(benchmark::State& State)
{
    const std::vector<QByteArray>& Pieces = streamPieces();
    auto pHelper = std::make_unique<shared::TCompressionHelper>();
    pHelper->init(false);
    size_t Next = 0;
    for (auto _ : State) {
        if (Next == Pieces.size()) {
            State.PauseTiming();
            // The first piece starts a stream of its own, so it needs a decoder without the
            // history of the last piece. Replacing the helper gives that, and the pause keeps the
            // replacement out of the timing.
            pHelper = std::make_unique<shared::TCompressionHelper>();
            pHelper->init(false);
            Next = 0;
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(pHelper->inflate(Pieces[Next++]));
    }
    setBytesProcessed(State, 1024);
}

void BM_InflateStreamPiecesRawZlib(benchmark::State& State)
{
    const std::vector<QByteArray>& Pieces = streamPieces();
    // Given to the decoder as separate input after each piece, which saves copying the piece just
    // to append them.
    static const unsigned char Continuation[] = { 0x00, 0x00, 0xFF, 0xFF };
    std::vector<unsigned char> Output(65536);
    z_stream Stream {};
    inflateInit2(&Stream, -MAX_WBITS);
    size_t Next = 0;
    for (auto _ : State) {
        if (Next == Pieces.size()) {
            State.PauseTiming();
            // Drops the old stream's history before the first piece comes round again. Between
            // pieces there must be no reset, since later ones may refer back to earlier output.
            inflateReset(&Stream);
            Next = 0;
            State.ResumeTiming();
        }
        const QByteArray& Piece = Pieces[Next++];
        Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Piece.constData()));
        Stream.avail_in = static_cast<uInt>(Piece.size());
        Stream.next_out = Output.data();
        Stream.avail_out = static_cast<uInt>(Output.size());
        int Result = inflate(&Stream, Z_SYNC_FLUSH);
        // Only the input is switched. The output position stays, so what the second call decodes
        // follows the first call's bytes.
        Stream.next_in = const_cast<Bytef*>(Continuation);
        Stream.avail_in = sizeof(Continuation);
        // Runs only if the piece itself decoded, so an earlier error is kept for the check below.
        // Z_STREAM_END counts as a failure too, because the stream has to stay open for the next
        // piece.
        Result = Result == Z_OK ? inflate(&Stream, Z_SYNC_FLUSH) : Result;
        if (Result != Z_OK) {
            State.SkipWithError("inflate failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    inflateEnd(&Stream);
    setBytesProcessed(State, 1024);
}

BENCHMARK(BM_InflateStreamPiecesHelper);
BENCHMARK(BM_InflateStreamPiecesRawZlib);

// Binary reader ----------------------------------------------------------------------------------------------

// 1 KiB of typical message fields: a type byte, ids, coordinates and a name.
QByteArray fieldRecords()
{
    QByteArray Records;
    QDataStream Stream(&Records, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    // A record takes 1 + 4 + 2 + 2 + 1 + 2 + 12 = 24 bytes, so 32 of them make 768. Both reader
    // benchmarks repeat the count 32 and the field order, and have to change along with this loop.
    for (int Index = 0; Index < 32; ++Index) {
        Stream << quint8(0x6A) << quint32(100000 + Index) << quint16(32000) << quint16(31000) << quint8(7)
               << quint16(12);
        // Writes just the 12 characters. The stream operator for a C string would add a 32-bit
        // length and the terminating zero, which would not fit the 16-bit length written before.
        Stream.writeRawData("Mossfen Hole", 12);
    }
    return Records;
}

void BM_ReaderFieldsHelper(benchmark::State& State)
{
    const QByteArray Records = fieldRecords();
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(Records);
    zarno::shared::TIODeviceReader Reader(QDataStream::LittleEndian, pBuffer);
    Reader.open(QIODevice::ReadOnly);
    for (auto _ : State) {
        // Rewinds to the first record; without this the second round would start at the end of the
        // data.
        Reader.seek(0);
        for (int Index = 0; Index < 32; ++Index) {
            benchmark::DoNotOptimize(Reader.readUInt8());
            benchmark::DoNotOptimize(Reader.readUInt32());
            benchmark::DoNotOptimize(Reader.readUInt16());
            benchmark::DoNotOptimize(Reader.readUInt16());
            benchmark::DoNotOptimize(Reader.readUInt8());
            // Takes the length and the text together, the last 14 bytes of a record.
            benchmark::DoNotOptimize(Reader.readString16());
        }
    }
    setBytesProcessed(State, Records.size());
}

void BM_ReaderFieldsRawQDataStream(benchmark::State& State)
{
    const QByteArray Records = fieldRecords();
    QBuffer Buffer;
    Buffer.setData(Records);
    Buffer.open(QIODevice::ReadOnly);
    QDataStream Stream(&Buffer);
    Stream.setByteOrder(QDataStream::LittleEndian);
    for (auto _ : State) {
        // QDataStream keeps no read buffer of its own, so moving the device underneath it is
        // enough to start over.
        Buffer.seek(0);
        for (int Index = 0; Index < 32; ++Index) {
            quint8 Type = 0, Floor = 0;
            quint32 Id = 0;
            quint16 X = 0, Y = 0, Length = 0;
            Stream >> Type >> Id >> X >> Y >> Floor >> Length;
            // Left uninitialized because the read below fills all of it; zeroing it first would
            // add work to the baseline.
            QByteArray Name(Length, Qt::Uninitialized);
            Stream.readRawData(Name.data(), Length);
            benchmark::DoNotOptimize(QString::fromLatin1(Name));
            // One sum depends on all five numbers, so none of the reads can be dropped as unused.
            benchmark::DoNotOptimize(Type + Id + X + Y + Floor);
        }
    }
    setBytesProcessed(State, Records.size());
}

BENCHMARK(BM_ReaderFieldsHelper);
BENCHMARK(BM_ReaderFieldsRawQDataStream);

// Packed blob ------------------------------------------------------------------------------------------------

constexpr int BlobSize = 8 * 1024 * 1024;

// Holds the same 8 MiB of content in two forms: a packed file for the blob helper and an LZMA
// stream in memory for the raw decoder. The temporary directory is deleted with this object, so it
// has to live as long as the path is in use.
struct TPackedFile
{
    TPackedFile()
    {
        const QByteArray Content = testdata::sampleContent(BlobSize, 11);
        Payload = testdata::lzmaAlone(Content);
        Path = Directory.filePath("sheet.bmp.lzma");
        QFile File(Path);
        // QFile closes and flushes when it goes out of scope at the end of the constructor, so the
        // file is complete before a benchmark opens it.
        if (!File.open(QIODevice::WriteOnly) || File.write(testdata::packLzma(Content)) <= 0) {
            throw std::runtime_error("could not write the packed file");
        }
    }

    QTemporaryDir Directory;
    QString Path;
    QByteArray Payload;
};

const TPackedFile& packedFile()
{
    // Packing runs once, when the first benchmark asks for it, and both share the result. If the
    // constructor throws, the next call tries again.
    static const TPackedFile File;
    return File;
}

void BM_LzmaBlobUnpackHelper(benchmark::State& State)
{
    // Constructed outside the loop, so the rounds time getData alone. The size check there catches
    // a failed unpack, which would otherwise look very fast.
    const shared::TLZMACompressedReadOnlyMemoryBlob Blob(packedFile().Path);
    for (auto _ : State) {
        const QByteArray Data = Blob.getData();
        if (Data.size() != BlobSize) {
            State.SkipWithError("blob did not unpack");
            break;
        }
    }
    setBytesProcessed(State, BlobSize);
}

void BM_LzmaUnpackRawLiblzma(benchmark::State& State)
{
    const QByteArray& Payload = packedFile().Payload;
    for (auto _ : State) {
        QByteArray Output(BlobSize, Qt::Uninitialized);
        lzma_stream Stream = LZMA_STREAM_INIT;
        // Set up anew in every round, so the decoder's allocation is part of the measured time.
        // UINT64_MAX lifts the memory limit.
        if (lzma_alone_decoder(&Stream, UINT64_MAX) != LZMA_OK) {
            State.SkipWithError("lzma_alone_decoder failed");
            break;
        }
        Stream.next_in = reinterpret_cast<const uint8_t*>(Payload.constData());
        Stream.avail_in = static_cast<size_t>(Payload.size());
        Stream.next_out = reinterpret_cast<uint8_t*>(Output.data());
        Stream.avail_out = BlobSize;
        lzma_ret Result = LZMA_OK;
        // LZMA_FINISH says that no more input will follow. The loop cannot hang on truncated data:
        // once liblzma makes no more progress it returns LZMA_BUF_ERROR instead of LZMA_OK.
        while (Result == LZMA_OK) {
            Result = lzma_code(&Stream, LZMA_FINISH);
        }
        // Comes before the result check so that the decoder's memory is freed on failure as well.
        lzma_end(&Stream);
        if (Result != LZMA_STREAM_END) {
            State.SkipWithError("lzma decode failed");
            break;
        }
        benchmark::DoNotOptimize(Output.data());
    }
    setBytesProcessed(State, BlobSize);
}

BENCHMARK(BM_LzmaBlobUnpackHelper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaUnpackRawLiblzma)->Unit(benchmark::kMillisecond);

} // namespace
