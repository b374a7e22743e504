#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace testsupport {

// What the fake HTTP server answers on a route.
struct TFakeHttpResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Answer only after this many milliseconds.
    int delayMs = 0;
    // Keep the request open until TFakeHttpServer::release; lets tests watch transfers run side by side.
    bool hold = false;
    // The status line's reason phrase; empty means the usual one for the status.
    QByteArray reason;
    // Send the body in pieces of this many bytes, chunkDelayMs apart (0: all at once).
    int chunkBytes = 0;
    int chunkDelayMs = 0;
    // Close the connection instead of answering: the download fails before its first byte.
    bool closeWithoutAnswer = false;
    // Send the body again and again, one copy a millisecond, without a length, as a reply that never ends (until the
    // client leaves).
    bool endless = false;
};

} // namespace testsupport
