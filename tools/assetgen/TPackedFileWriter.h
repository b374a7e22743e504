#pragma once

#include <QByteArray>

namespace assetgen {

// Writes asset files in the packed layout the client reads: optional 0x00 bytes, the marker 0x70, a codec
// byte, the unpacked and the packed length in 7-bit groups, then an LZMA stream in the stand-alone layout
// made with liblzma. Our own writer, so that the unpacker is checked against an independent encoder.
class TPackedFileWriter
{
public:
    static constexpr int LzmaCodec = 5;
    static constexpr int LzmaCodecAlternative = 10;

    // Content packed with codec 5 unless given.
    static QByteArray pack(const QByteArray& Content, int Codec = LzmaCodec, int LeadingZeros = 0);
    // The header with the lengths as given, followed by Payload (for lengths that lie).
    static QByteArray packWithHeader(
        const QByteArray& Payload, quint64 UnpackedLength, quint64 PackedLength, int Codec = LzmaCodec);
    // Only the liblzma stand-alone stream of Content (13-byte header and the coded data).
    static QByteArray lzmaAloneStream(const QByteArray& Content);
    // Unsigned value in groups of 7 bits, least significant first, high bit set on all but the last byte.
    static QByteArray sevenBitLength(quint64 Value);
};

} // namespace assetgen
