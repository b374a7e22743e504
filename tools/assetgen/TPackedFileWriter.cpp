/*
 * Compresses content with liblzma and puts a small header in front of it. pack drives the rest: it
 * makes the whole stream first, because the header states the stream's length, then lets
 * packWithHeader join header and payload. No state is shared between calls, and a liblzma failure
 * leaves as std::runtime_error.
 */
#include "assetgen/TPackedFileWriter.h"

#include <lzma.h>

#include <stdexcept>

namespace assetgen {

QByteArray TPackedFileWriter::pack(const QByteArray& Content, int Codec, int LeadingZeros)
{
    const QByteArray Stream = lzmaAloneStream(Content);
    // These bytes stand before the marker, and neither length in the header counts them.
    QByteArray Packed(LeadingZeros, '\0');
    Packed.append(
        packWithHeader(Stream, static_cast<quint64>(Content.size()), static_cast<quint64>(Stream.size()), Codec));
    return Packed;
}

QByteArray TPackedFileWriter::packWithHeader(
    const QByteArray& Payload, quint64 UnpackedLength, quint64 PackedLength, int Codec)
{
    QByteArray Packed;
    Packed.append(static_cast<char>(0x70));
    Packed.append(static_cast<char>(Codec));
    Packed.append(sevenBitLength(UnpackedLength));
    Packed.append(sevenBitLength(PackedLength));
    Packed.append(Payload);
    return Packed;
}

QByteArray TPackedFileWriter::lzmaAloneStream(const QByteArray& Content)
{
    lzma_options_lzma Options;
    if (lzma_lzma_preset(&Options, 6) != 0) {
        throw std::runtime_error("lzma preset");
    }
    lzma_stream Stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&Stream, &Options) != LZMA_OK) {
        throw std::runtime_error("lzma_alone_encoder");
    }
    // The loop below never adds room, so the buffer must hold the whole stream at once; data that
    // does not compress comes out longer than it went in.
    QByteArray Out(Content.size() + Content.size() / 2 + 1024, Qt::Uninitialized);
    Stream.next_in = reinterpret_cast<const uint8_t*>(Content.constData());
    Stream.avail_in = static_cast<size_t>(Content.size());
    Stream.next_out = reinterpret_cast<uint8_t*>(Out.data());
    Stream.avail_out = static_cast<size_t>(Out.size());
    lzma_ret Status = LZMA_OK;
    while (Status == LZMA_OK) {
        Status = lzma_code(&Stream, LZMA_FINISH);
    }
    const auto Written = static_cast<int>(Stream.total_out);
    // Freed before the status is looked at, so that the throw below does not leak the encoder.
    lzma_end(&Stream);
    if (Status != LZMA_STREAM_END) {
        throw std::runtime_error("lzma_code");
    }
    Out.resize(Written);
    return Out;
}

QByteArray TPackedFileWriter::sevenBitLength(quint64 Value)
{
    QByteArray Bytes;
    // The test comes last so that 0 still gives one byte. 300 gives 0xAC 0x02: the low group 44
    // with the high bit set, then 2.
    do {
        auto Group = static_cast<char>(Value & 0x7F);
        Value >>= 7;
        if (Value != 0) {
            Group = static_cast<char>(Group | 0x80);
        }
        Bytes.append(Group);
    } while (Value != 0);
    return Bytes;
}

} // namespace assetgen
