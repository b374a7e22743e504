#pragma once

#include "shared/io/TZlibBaseWrapper.h"

#include <QByteArray>

#include <vector>

namespace shared {

// One raw-deflate inflate stream, either a complete deflate stream per call (per-packet mode) or one
// continuous stream cut into sync-flushed pieces whose trailing 00 00 FF FF the sender left out (stream mode).
class TZlibInflateWrapper : public TZlibBaseWrapper
{
public:
    // Largest output of one call.
    static constexpr int MaximumOutputSize = 65535;

    ~TZlibInflateWrapper() override;

    // Sets the mode (also on a second call) and creates the stream once; returns a zlib status.
    int init(bool FinishPerCall);
    // Inflates one payload into Output. Returns a zlib status; on failure Output is empty and the failure text
    // is kept. Per-packet mode starts afresh after every call, failed or not.
    int inflate(const char* pInput, int InputSize, QByteArray& Output);

private:
    int inflatePerPacket(QByteArray& Output);
    int inflateStreamPiece(QByteArray& Output);
    int resetPerPacketStream();

    bool m_FinishPerCall = false;
    // Reused for every call; one byte above the maximum shows an output that does not fit.
    std::vector<unsigned char> m_OutputBuffer;
};

} // namespace shared
