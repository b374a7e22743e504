/*
 * Turns the content of a file in packed form into its unpacked bytes each time the data is asked
 * for. The header is parsed first, then its encoding and claimed size are checked, and only then
 * does the payload go through the LZMA-alone decoder of liblzma. Whatever fails along this path
 * leads back to the raw content, with a warning once a header has been recognised.
 */
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"

#include "shared/SharedLogging.h"

#include <lzma.h>

#include <array>
#include <optional>

namespace shared {

namespace {

constexpr uchar PackedMarker = 0x70;
// An encoding byte above this means the content is not taken as packed at all, so it comes back
// raw without a warning.
constexpr uchar HighestEncoding = 23;
// The encodings that hold an LZMA-alone stream (5 bytes of coder properties, 8-byte unpacked size, data).
constexpr uchar LzmaEncoding = 5;
constexpr uchar LzmaEncodingAlternative = 10;
constexpr uint64_t DecoderMemoryLimit = 256ull * 1024 * 1024;

struct TPackedHeader
{
    uchar Encoding = 0;
    quint64 UnpackedSize = 0;
    quint64 PackedSize = 0;
    int PayloadOffset = 0;
};

// Unsigned integer of 7 bits per byte, least significant group first, high bit on every byte but the last.
std::optional<quint64> readPackedSize(const QByteArray& Content, int& Offset)
{
    // Five groups of 7 bits make up to 35 bits, more than 32 can hold. The bytes 0x96 0x01 give
    // 0x16 + (1 << 7) = 150.
    quint64 Value = 0;
    for (int Index = 0; Index < 5 && Offset < Content.size(); ++Index) {
        const auto Byte = static_cast<uchar>(Content.at(Offset++));
        Value |= static_cast<quint64>(Byte & 0x7F) << (7 * Index);
        if ((Byte & 0x80) == 0) {
            return Value;
        }
    }
    // Reached when the content ends inside the number or the fifth byte still has its high bit
    // set.
    return std::nullopt;
}

std::optional<TPackedHeader> readPackedHeader(const QByteArray& Content)
{
    int Offset = 0;
    while (Offset < Content.size() && Content.at(Offset) == 0) {
        ++Offset;
    }
    if (Content.size() - Offset < 2 || static_cast<uchar>(Content.at(Offset)) != PackedMarker) {
        return std::nullopt;
    }
    TPackedHeader Header;
    Header.Encoding = static_cast<uchar>(Content.at(Offset + 1));
    if (Header.Encoding > HighestEncoding) {
        return std::nullopt;
    }
    Offset += 2;
    const std::optional<quint64> UnpackedSize = readPackedSize(Content, Offset);
    // Offset carries the position from the first size to the second. A failed first read skips the
    // second, so one check covers both.
    const std::optional<quint64> PackedSize = UnpackedSize ? readPackedSize(Content, Offset) : std::nullopt;
    if (!PackedSize) {
        return std::nullopt;
    }
    Header.UnpackedSize = *UnpackedSize;
    Header.PackedSize = *PackedSize;
    Header.PayloadOffset = Offset;
    return Header;
}

// The output grows as it is decoded: the size in the header is only a claim, and a few bytes of file must not
// reserve hundreds of megabytes.
std::optional<QByteArray> decodeLzmaAlone(const char* pPayload, size_t PayloadSize, quint64 UnpackedSize)
{
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&Stream, DecoderMemoryLimit) != LZMA_OK) {
        return std::nullopt;
    }
    QByteArray Result;
    std::array<uint8_t, 65536> Chunk;
    Stream.next_in = reinterpret_cast<const uint8_t*>(pPayload);
    Stream.avail_in = PayloadSize;
    lzma_ret Status = LZMA_OK;
    bool TooLong = false;
    while (Status == LZMA_OK && !TooLong) {
        Stream.next_out = Chunk.data();
        Stream.avail_out = Chunk.size();
        // LZMA_FINISH says that no input follows, so a truncated payload ends in an error status
        // and the loop stops.
        Status = lzma_code(&Stream, LZMA_FINISH);
        const size_t Produced = Chunk.size() - Stream.avail_out;
        // Tested before the append, so the result never outgrows the claim. With 70000 claimed, a
        // first chunk of 65536 is kept; a second of 5000 would make 70536 and ends the loop.
        TooLong = static_cast<quint64>(Result.size()) + Produced > UnpackedSize;
        if (!TooLong) {
            Result.append(reinterpret_cast<const char*>(Chunk.data()), static_cast<int>(Produced));
        }
    }
    const bool Complete = !TooLong && Status == LZMA_STREAM_END && static_cast<quint64>(Result.size()) == UnpackedSize;
    lzma_end(&Stream);
    if (!Complete) {
        return std::nullopt;
    }
    return Result;
}

QByteArray unpack(const QByteArray& Content, const QString& FilePath)
{
    const std::optional<TPackedHeader> Header = readPackedHeader(Content);
    if (!Header) {
        return Content;
    }
    if (Header->Encoding != LzmaEncoding && Header->Encoding != LzmaEncodingAlternative) {
        qCWarning(lcShared) << "Packed encoding" << Header->Encoding << "is not supported, using raw bytes of"
                            << FilePath;
        return Content;
    }
    if (Header->UnpackedSize > TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize) {
        qCWarning(lcShared) << "Packed content claims" << Header->UnpackedSize << "bytes, more than"
                            << TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize << "allowed, using raw bytes of"
                            << FilePath;
        return Content;
    }
    const auto Remaining = static_cast<quint64>(Content.size() - Header->PayloadOffset);
    std::optional<QByteArray> Unpacked;
    // A packed size beyond the bytes left would let the decoder read past the end of Content.
    // Bytes behind the payload are ignored.
    if (Header->PackedSize <= Remaining) {
        Unpacked = decodeLzmaAlone(
            Content.constData() + Header->PayloadOffset, static_cast<size_t>(Header->PackedSize), Header->UnpackedSize);
    }
    if (!Unpacked) {
        qCWarning(lcShared) << "Packed content does not decode, using raw bytes of" << FilePath;
        return Content;
    }
    return *Unpacked;
}

} // namespace

TLZMACompressedReadOnlyMemoryBlob::TLZMACompressedReadOnlyMemoryBlob(const QString& FilePath)
    : TReadOnlyMemoryBlob(FilePath)
{
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    // The fallback to raw bytes covers unpacking only; an I/O error from readRawData still reaches
    // the caller.
    return unpack(readRawData(), getFilePath());
}

} // namespace shared
