#pragma once

#include <QByteArray>

#include <vector>

// Generators of compressed test data, made with the real zlib and liblzma encoders.
namespace testdata {

// A complete raw deflate stream (no header, no checksum) of Data.
QByteArray deflateRaw(const QByteArray& Data);

// The messages compressed as one continuous raw deflate stream with a sync flush after each; every piece
// without the trailing 00 00 FF FF that the receiver feeds back in.
std::vector<QByteArray> deflateStreamPieces(const std::vector<QByteArray>& Messages);

// The unsigned size encoding of the packed header: 7 bits per byte, least significant first.
QByteArray encodePackedSize(quint64 Value);

// An LZMA-alone stream of Data: 5 bytes of coder properties, the 8-byte unpacked size, the compressed data.
QByteArray lzmaAlone(const QByteArray& Data);

// Data in packed form: leading zero bytes, 0x70, the encoding, unpacked and packed size, then an LZMA-alone
// stream (5 bytes of properties, 8-byte size, data).
QByteArray packLzma(const QByteArray& Data, int Encoding = 5, int LeadingZeros = 0);

// Repetitive but not trivial content that compresses like asset data.
QByteArray sampleContent(int Size, quint32 Seed = 1);

} // namespace testdata
