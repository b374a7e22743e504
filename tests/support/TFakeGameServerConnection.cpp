/*
 * Turns the client's byte stream into one opening line followed by frames, and plays the test's
 * writes back through a single-shot timer. Incoming bytes gather in a buffer that is cut only
 * where a whole item is present. Outgoing writes and closes share one queue, and each item starts
 * the timer for the next, so their order holds and they go out only while the event loop runs.
 */
#include "support/TFakeGameServerConnection.h"

#include <QTcpSocket>
#include <QTimer>

namespace testsupport {

TFakeGameServerConnection::TFakeGameServerConnection(QTcpSocket* pSocket, QObject* pParent, bool Unprotected)
    : QObject(pParent)
    , m_pSocket(pSocket)
    , m_pWriteTimer(new QTimer(this))
    , m_Unprotected(Unprotected)
{
    m_pSocket->setParent(this);
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pWriteTimer->setSingleShot(true);
    connect(m_pWriteTimer, &QTimer::timeout, this, &TFakeGameServerConnection::writeNext);
    connect(m_pSocket, &QTcpSocket::readyRead, this, &TFakeGameServerConnection::onReadyRead);
    connect(m_pSocket, &QTcpSocket::disconnected, this, [this] {
        m_ClosedByClient = true;
        Q_EMIT clientDisconnected();
    });
}

bool TFakeGameServerConnection::isConnected() const
{
    return m_pSocket->state() == QAbstractSocket::ConnectedState;
}

void TFakeGameServerConnection::onReadyRead()
{
    m_Buffer.append(m_pSocket->readAll());
    if (!m_HasFirstLine) {
        const int LineEnd = m_Buffer.indexOf('\n');
        if (LineEnd < 0) {
            return;
        }
        m_FirstLine = m_Buffer.left(LineEnd);
        m_Buffer.remove(0, LineEnd + 1);
        m_HasFirstLine = true;
        Q_EMIT firstLineReceived();
    }
    // Frames may arrive in the same read as the first line, so they are taken now; no further
    // readyRead need come for them.
    for (const TFakeFrame& Frame : TFakeFrameCodec::takeFrames(m_Buffer)) {
        m_ReceivedFrames.push_back(Frame);
        Q_EMIT frameReceived(Frame);
    }
}

void TFakeGameServerConnection::send(const QByteArray& Bytes)
{
    enqueue({ Bytes, false, 0 });
}

void TFakeGameServerConnection::sendInPieces(const QByteArray& Bytes, int PieceSize, int DelayMs)
{
    Q_ASSERT(PieceSize > 0);
    for (int Offset = 0; Offset < Bytes.size(); Offset += PieceSize) {
        // 12 bytes with PieceSize 5 go out as 5, 5 and 2; the last mid() simply returns what is
        // left.
        enqueue({ Bytes.mid(Offset, PieceSize), false, DelayMs });
    }
}

void TFakeGameServerConnection::sendGarbage(int Count, char Byte)
{
    send(QByteArray(Count, Byte));
}

void TFakeGameServerConnection::close()
{
    enqueue({ QByteArray(), true, 0 });
}

void TFakeGameServerConnection::abort()
{
    m_Queue.clear();
    m_pWriteTimer->stop();
    m_pSocket->abort();
}

void TFakeGameServerConnection::enqueue(TWrite Write)
{
    m_Queue.push_back(std::move(Write));
    // A running timer already counts for the front item; restarting it would put that item off
    // with every call.
    if (!m_pWriteTimer->isActive()) {
        m_pWriteTimer->start(m_Queue.front().DelayMs);
    }
}

void TFakeGameServerConnection::writeNext()
{
    if (m_Queue.empty()) {
        return;
    }
    const TWrite Write = m_Queue.front();
    m_Queue.pop_front();
    if (Write.Close) {
        // Bytes the socket still buffers are written before it closes.
        m_pSocket->disconnectFromHost();
    } else {
        m_pSocket->write(Write.Bytes);
        m_pSocket->flush();
    }
    if (!m_Queue.empty()) {
        m_pWriteTimer->start(m_Queue.front().DelayMs);
    }
}

} // namespace testsupport
