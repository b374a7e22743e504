#pragma once

#include "shared/io/TZlibInflateWrapper.h"

#include <QByteArray>

namespace shared {

// Inflates the compressed payloads of the game-server connection, per packet or as one continuous stream.
// Its user initialises it once, on the first compressed payload; a later init keeps the stream and its history
// and only switches the mode.
class TCompressionHelper
{
public:
    TCompressionHelper();
    virtual ~TCompressionHelper();

    // The inflated payload, at most 65,535 bytes. A payload that does not inflate (corrupt data, a per-packet
    // stream without its end, a stream piece that ends the stream, too much output, no init) raises
    // std::runtime_error with the inflater's failure text, e.g. "Error during inflating (-3)".
    virtual QByteArray inflate(const QByteArray& Data);
    // finishPerCall true = per-packet mode, false = stream mode; returns a zlib status.
    virtual int init(bool FinishPerCall);
    virtual bool isInitialised() const;

private:
    TZlibInflateWrapper m_InflateWrapper;
};

} // namespace shared
