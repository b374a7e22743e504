#pragma once

#include <QByteArray>

#include <memory>

namespace testsupport {

// Raw deflate (no zlib header) as the game server produces it: each packet a complete stream of its own
// (Z_FINISH), or all packets pieces of one stream, each piece sync-flushed with its trailing 00 00 FF FF cut.
class TFakeDeflater
{
public:
    TFakeDeflater();
    ~TFakeDeflater();
    TFakeDeflater(const TFakeDeflater&) = delete;
    TFakeDeflater& operator=(const TFakeDeflater&) = delete;

    static QByteArray deflatePerPacket(const QByteArray& Data);
    // The next piece of the one continuous stream of this deflater.
    QByteArray deflateStreamPiece(const QByteArray& Data);

private:
    struct TState;
    std::unique_ptr<TState> m_pState;
};

} // namespace testsupport
