#pragma once

#include "support/TFakeFrameCodec.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <vector>

class QTcpSocket;
class QTimer;

namespace testsupport {

// One client connection of the fake game server: reads the client's first line (up to 0A) and then its frames,
// and writes what the test asks, in order, optionally in pieces that go out on separate event-loop turns.
class TFakeGameServerConnection : public QObject
{
    Q_OBJECT

public:
    TFakeGameServerConnection(QTcpSocket* pSocket, QObject* pParent, bool Unprotected = false);

    // Accepted on the unprotected listener.
    bool isUnprotected() const { return m_Unprotected; }

    bool hasFirstLine() const { return m_HasFirstLine; }
    // The first line without its line feed.
    QByteArray firstLine() const { return m_FirstLine; }
    const std::vector<TFakeFrame>& receivedFrames() const { return m_ReceivedFrames; }
    // Bytes after the first line that do not (yet) make a whole frame.
    QByteArray pendingBytes() const { return m_Buffer; }
    bool isConnected() const;
    bool isClosedByClient() const { return m_ClosedByClient; }
    // True once every queued write and close has been carried out.
    bool isIdle() const { return m_Queue.empty(); }

    void send(const QByteArray& Bytes);
    // Writes Bytes in pieces of PieceSize, each on its own event-loop turn, DelayMs apart.
    void sendInPieces(const QByteArray& Bytes, int PieceSize, int DelayMs = 5);
    void sendGarbage(int Count, char Byte = '\xA5');
    // Closes after everything queued before has been written.
    void close();
    // Drops the connection at once (a reset, not an orderly close).
    void abort();

Q_SIGNALS:
    void firstLineReceived();
    void frameReceived(testsupport::TFakeFrame Frame);
    void clientDisconnected();

private:
    struct TWrite
    {
        QByteArray Bytes;
        bool Close = false;
        int DelayMs = 0;
    };

    void onReadyRead();
    void enqueue(TWrite Write);
    void writeNext();

    QTcpSocket* m_pSocket = nullptr;
    QTimer* m_pWriteTimer = nullptr;
    std::deque<TWrite> m_Queue;
    bool m_Unprotected = false;
    bool m_HasFirstLine = false;
    bool m_ClosedByClient = false;
    QByteArray m_FirstLine;
    QByteArray m_Buffer;
    std::vector<TFakeFrame> m_ReceivedFrames;
};

} // namespace testsupport
