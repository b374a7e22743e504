#include "support/TFakeGameServer.h"

#include "support/EventLoop.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeXtea.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

TFakeGameServer::TFakeGameServer(QObject* pParent)
    : QObject(pParent)
    , m_pServer(new QTcpServer(this))
    , m_Key(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"))
{
    connect(m_pServer, &QTcpServer::newConnection, this, &TFakeGameServer::onNewConnection);
}

TFakeGameServer::~TFakeGameServer() = default;

bool TFakeGameServer::listen()
{
    return m_pServer->listen(QHostAddress::LocalHost, 0);
}

void TFakeGameServer::stopListening()
{
    m_pServer->close();
}

quint16 TFakeGameServer::port() const
{
    return m_pServer->serverPort();
}

QString TFakeGameServer::url() const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port());
}

TFakeGameServerConnection* TFakeGameServer::connection(int Index) const
{
    return Index >= 0 && Index < connectionCount() ? m_Connections[static_cast<size_t>(Index)] : nullptr;
}

bool TFakeGameServer::waitForConnections(int Count, int TimeoutMs) const
{
    return waitUntil([this, Count] { return connectionCount() >= Count; }, TimeoutMs);
}

void TFakeGameServer::onNewConnection()
{
    while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
        auto* pConnection = new TFakeGameServerConnection(pSocket, this);
        m_Connections.push_back(pConnection);
        Q_EMIT newConnection(pConnection);
    }
}

QByteArray TFakeGameServer::makeClearFrame(quint32 SequenceNumber, const QByteArray& Message, quint32 Flags) const
{
    return TFakeFrameCodec::frame(SequenceNumber | Flags, TFakeFrameCodec::withInnerLength(Message));
}

QByteArray TFakeGameServer::makeEncryptedFrame(
    quint32 SequenceNumber, const QByteArray& Message, ECompression Compression, quint32 ExtraFlags)
{
    QByteArray Body = Message;
    quint32 HeaderWord = SequenceNumber | ExtraFlags;
    if (Compression == ECompression::PerPacket) {
        Body = TFakeDeflater::deflatePerPacket(Message);
        HeaderWord |= TFakeFrameCodec::PerPacketBit;
    } else if (Compression == ECompression::Stream) {
        Body = m_StreamDeflater.deflateStreamPiece(Message);
        HeaderWord |= TFakeFrameCodec::StreamBit;
    }
    const QByteArray Block = TFakeFrameCodec::padToBlock(TFakeFrameCodec::withInnerLength(Body), m_Filler);
    return TFakeFrameCodec::frame(HeaderWord, TFakeXtea::encrypt(Block, m_Key));
}

QByteArray TFakeGameServer::decryptClientMessage(const TFakeFrame& Frame, bool* pComplete) const
{
    if (Frame.Payload.size() % 8 != 0) {
        if (pComplete) {
            *pComplete = false;
        }
        return QByteArray();
    }
    return TFakeFrameCodec::innerMessage(TFakeXtea::decrypt(Frame.Payload, m_Key), pComplete);
}

TFakeLogin TFakeGameServer::acceptLogin(const TFakeFrame& Frame)
{
    TFakeLogin Login = TFakeLoginDecoder::instance().decodeLogin(Frame.Payload);
    if (Login.Valid && Login.Key.size() == 16) {
        m_Key = Login.Key;
    }
    return Login;
}

TFakeSecondaryLogin TFakeGameServer::acceptSecondaryLogin(const TFakeFrame& Frame) const
{
    return TFakeLoginDecoder::instance().decodeSecondaryLogin(Frame.Payload);
}

} // namespace testsupport
