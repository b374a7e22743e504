#include "ProtocolTestData.h"

#include <lzma.h>
#include <zlib.h>

#include <stdexcept>

namespace testdata {

namespace {

QByteArray deflateWith(z_stream& Stream, const QByteArray& Data, int Flush)
{
    QByteArray Output(static_cast<int>(deflateBound(&Stream, static_cast<uLong>(Data.size()))) + 64, '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Output.data());
    Stream.avail_out = static_cast<uInt>(Output.size());
    const int Result = deflate(&Stream, Flush);
    if (Result != Z_OK && Result != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    Output.resize(Output.size() - static_cast<int>(Stream.avail_out));
    return Output;
}

z_stream makeRawDeflateStream()
{
    z_stream Stream {};
    if (deflateInit2(&Stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    return Stream;
}

} // namespace

QByteArray deflateRaw(const QByteArray& Data)
{
    z_stream Stream = makeRawDeflateStream();
    QByteArray Output = deflateWith(Stream, Data, Z_FINISH);
    deflateEnd(&Stream);
    return Output;
}

std::vector<QByteArray> deflateStreamPieces(const std::vector<QByteArray>& Messages)
{
    z_stream Stream = makeRawDeflateStream();
    std::vector<QByteArray> Pieces;
    const QByteArray Continuation = QByteArray::fromHex("0000ffff");
    for (const QByteArray& Message : Messages) {
        QByteArray Piece = deflateWith(Stream, Message, Z_SYNC_FLUSH);
        if (!Piece.endsWith(Continuation)) {
            throw std::runtime_error("sync flush did not end with 00 00 FF FF");
        }
        Piece.chop(Continuation.size());
        Pieces.push_back(Piece);
    }
    deflateEnd(&Stream);
    return Pieces;
}

QByteArray encodePackedSize(quint64 Value)
{
    QByteArray Result;
    do {
        uchar Byte = Value & 0x7F;
        Value >>= 7;
        if (Value != 0) {
            Byte |= 0x80;
        }
        Result.append(static_cast<char>(Byte));
    } while (Value != 0);
    return Result;
}

QByteArray lzmaAlone(const QByteArray& Data)
{
    lzma_options_lzma Options;
    lzma_lzma_preset(&Options, 6);
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&Stream, &Options) != LZMA_OK) {
        throw std::runtime_error("lzma_alone_encoder failed");
    }
    QByteArray Payload(Data.size() + Data.size() / 2 + 1024, '\0');
    Stream.next_in = reinterpret_cast<const uint8_t*>(Data.constData());
    Stream.avail_in = static_cast<size_t>(Data.size());
    Stream.next_out = reinterpret_cast<uint8_t*>(Payload.data());
    Stream.avail_out = static_cast<size_t>(Payload.size());
    lzma_ret Result = LZMA_OK;
    while (Result == LZMA_OK) {
        Result = lzma_code(&Stream, LZMA_FINISH);
    }
    if (Result != LZMA_STREAM_END) {
        throw std::runtime_error("lzma encoding failed");
    }
    Payload.resize(static_cast<int>(Stream.total_out));
    lzma_end(&Stream);
    // The alone encoder writes an unknown size (all ones); the files carry the real size.
    for (int Index = 0; Index < 8; ++Index) {
        Payload[5 + Index] = static_cast<char>((static_cast<quint64>(Data.size()) >> (8 * Index)) & 0xFF);
    }
    return Payload;
}

QByteArray packLzma(const QByteArray& Data, int Encoding, int LeadingZeros)
{
    const QByteArray Payload = lzmaAlone(Data);
    QByteArray Packed(LeadingZeros, '\0');
    Packed.append(static_cast<char>(0x70));
    Packed.append(static_cast<char>(Encoding));
    Packed.append(encodePackedSize(static_cast<quint64>(Data.size())));
    Packed.append(encodePackedSize(static_cast<quint64>(Payload.size())));
    Packed.append(Payload);
    return Packed;
}

QByteArray sampleContent(int Size, quint32 Seed)
{
    QByteArray Content(Size, Qt::Uninitialized);
    quint32 State = Seed;
    for (int Index = 0; Index < Size; ++Index) {
        State = State * 1664525u + 1013904223u;
        // Few distinct values with runs, like pixels of a sprite sheet.
        Content[Index] = static_cast<char>((State >> 28) * 17 + (Index / 64) % 3);
    }
    return Content;
}

} // namespace testdata
