#include "shared/io/TZlibInflateWrapper.h"

#include <zlib.h>

namespace shared {

namespace {

// The empty stored block that ends every sync-flushed piece of the stream; the sender leaves it out.
const std::vector<unsigned char> StreamContinuation = { 0x00, 0x00, 0xFF, 0xFF };

constexpr int OutputBufferSize = TZlibInflateWrapper::MaximumOutputSize + 1;

} // namespace

TZlibInflateWrapper::~TZlibInflateWrapper()
{
    if (m_pStream) {
        inflateEnd(m_pStream.get());
        m_pStream.reset();
    }
}

int TZlibInflateWrapper::init(bool FinishPerCall)
{
    m_FinishPerCall = FinishPerCall;
    if (m_pStream) {
        recordFailure("TZlibInflateWrapper::init: already initialized", Z_STREAM_ERROR);
        return Z_OK;
    }
    m_pStream = std::make_shared<z_stream>();
    m_OutputBuffer.resize(OutputBufferSize);
    const int Result = inflateInit2(m_pStream.get(), -MAX_WBITS);
    if (Result != Z_OK) {
        // The stream object stays, so every later call fails with a stream error instead of re-initialising.
        return recordFailure("Error during inflateInit2", Result);
    }
    return Z_OK;
}

int TZlibInflateWrapper::inflate(const char* pInput, int InputSize, QByteArray& Output)
{
    Output.clear();
    if (!m_pStream) {
        return recordFailure("Error during inflating", Z_STREAM_ERROR);
    }
    m_pStream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pInput));
    m_pStream->avail_in = static_cast<uInt>(InputSize);
    m_pStream->next_out = m_OutputBuffer.data();
    m_pStream->avail_out = OutputBufferSize;
    m_pStream->total_out = 0;
    return m_FinishPerCall ? inflatePerPacket(Output) : inflateStreamPiece(Output);
}

int TZlibInflateWrapper::inflatePerPacket(QByteArray& Output)
{
    const int Result = ::inflate(m_pStream.get(), Z_FINISH);
    const auto Produced = static_cast<int>(m_pStream->total_out);
    // Whatever happened, the next packet is a stream of its own: a bad packet must not poison it.
    const int ResetResult = resetPerPacketStream();
    if (Result != Z_STREAM_END) {
        // Z_FINISH turns an unfinished stream (no final block, or more than fits) into a buffer error.
        return recordFailure("Error during inflating", Result == Z_OK ? Z_BUF_ERROR : Result);
    }
    if (Produced > MaximumOutputSize) {
        return recordFailure("Error during inflating", Z_BUF_ERROR);
    }
    if (ResetResult != Z_OK) {
        return ResetResult;
    }
    Output = QByteArray(reinterpret_cast<const char*>(m_OutputBuffer.data()), Produced);
    return Z_OK;
}

int TZlibInflateWrapper::inflateStreamPiece(QByteArray& Output)
{
    int Result = ::inflate(m_pStream.get(), Z_SYNC_FLUSH);
    if (Result != Z_OK && Result != Z_STREAM_END) {
        return recordFailure("Error during inflating", Result);
    }
    bool Overflow = false;
    while (m_pStream->avail_out == 0 && Result == Z_OK) {
        // Too much output for one piece: consume the rest of the piece anyway so the stream stays in step with
        // the sender, then report the piece as failed.
        Overflow = true;
        m_pStream->next_out = m_OutputBuffer.data();
        m_pStream->avail_out = OutputBufferSize;
        Result = ::inflate(m_pStream.get(), Z_SYNC_FLUSH);
    }
    m_pStream->next_in = const_cast<Bytef*>(StreamContinuation.data());
    m_pStream->avail_in = static_cast<uInt>(StreamContinuation.size());
    Result = ::inflate(m_pStream.get(), Z_SYNC_FLUSH);
    if (Result != Z_OK) {
        // Includes the end of the deflate stream: a continuous stream never ends while the connection lives.
        return recordFailure("Error during inflating", Result);
    }
    if (Overflow || m_pStream->avail_out == 0) {
        return recordFailure("Error during inflating", Z_BUF_ERROR);
    }
    Output = QByteArray(reinterpret_cast<const char*>(m_OutputBuffer.data()), static_cast<int>(m_pStream->total_out));
    return Z_OK;
}

int TZlibInflateWrapper::resetPerPacketStream()
{
    const int Result = inflateReset(m_pStream.get());
    if (Result != Z_OK) {
        return recordFailure("Error during inflateReset", Result);
    }
    return Z_OK;
}

} // namespace shared
