#include "support/TFakeDeflater.h"

#include <stdexcept>

#include <zlib.h>

namespace testsupport {

namespace {

constexpr int RawDeflateWindowBits = -15;

void initRawDeflate(z_stream& Stream)
{
    Stream = z_stream {};
    if (deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("fake deflater: deflateInit2 failed");
    }
}

QByteArray runDeflate(z_stream& Stream, const QByteArray& Data, int Flush)
{
    QByteArray Out(static_cast<int>(deflateBound(&Stream, static_cast<uLong>(Data.size()))) + 64, '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
    Stream.avail_out = static_cast<uInt>(Out.size());
    const int Result = deflate(&Stream, Flush);
    if (Result != Z_OK && Result != Z_STREAM_END) {
        throw std::runtime_error("fake deflater: deflate failed");
    }
    Out.resize(Out.size() - static_cast<int>(Stream.avail_out));
    return Out;
}

} // namespace

struct TFakeDeflater::TState
{
    z_stream Stream {};
};

TFakeDeflater::TFakeDeflater()
    : m_pState(std::make_unique<TState>())
{
    initRawDeflate(m_pState->Stream);
}

TFakeDeflater::~TFakeDeflater()
{
    deflateEnd(&m_pState->Stream);
}

QByteArray TFakeDeflater::deflatePerPacket(const QByteArray& Data)
{
    z_stream Stream;
    initRawDeflate(Stream);
    QByteArray Out;
    try {
        Out = runDeflate(Stream, Data, Z_FINISH);
    } catch (...) {
        deflateEnd(&Stream);
        throw;
    }
    deflateEnd(&Stream);
    return Out;
}

QByteArray TFakeDeflater::deflateStreamPiece(const QByteArray& Data)
{
    QByteArray Out = runDeflate(m_pState->Stream, Data, Z_SYNC_FLUSH);
    static const QByteArray Trailer("\x00\x00\xff\xff", 4);
    if (!Out.endsWith(Trailer)) {
        throw std::runtime_error("fake deflater: sync flush without its empty stored block");
    }
    Out.chop(Trailer.size());
    return Out;
}

} // namespace testsupport
