#include "support/TFakeGameServer.h"

#include "support/EventLoop.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"
#include "support/TFakeXtea.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

TFakeGameServer::TFakeGameServer(QObject* pParent)
    : QObject(pParent)
    , m_pServer(new QTcpServer(this))
    , m_Key(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"))
{
    connect(m_pServer, &QTcpServer::newConnection, this, [this] { onNewConnection(m_pServer); });
}

TFakeGameServer::~TFakeGameServer() = default;

bool TFakeGameServer::listen()
{
    return m_pServer->listen(QHostAddress::LocalHost, 0);
}

bool TFakeGameServer::listenUnprotected()
{
    if (!m_pUnprotectedServer) {
        m_pUnprotectedServer = new QTcpServer(this);
        connect(
            m_pUnprotectedServer, &QTcpServer::newConnection, this, [this] { onNewConnection(m_pUnprotectedServer); });
    }
    if (!m_pUnprotectedServer->listen(QHostAddress::LocalHost, 0)) {
        return false;
    }
    m_UnprotectedPort = m_pUnprotectedServer->serverPort();
    return true;
}

void TFakeGameServer::stopListening()
{
    m_pServer->close();
    if (m_pUnprotectedServer) {
        m_pUnprotectedServer->close();
    }
}

QString TFakeGameServer::unprotectedUrl() const
{
    const quint16 Port = m_pUnprotectedServer && m_pUnprotectedServer->isListening()
        ? m_pUnprotectedServer->serverPort()
        : m_UnprotectedPort;
    return QStringLiteral("tcp://127.0.0.1:%1").arg(Port);
}

void TFakeGameServer::stopListeningUnprotected()
{
    if (m_pUnprotectedServer) {
        m_UnprotectedPort = m_pUnprotectedServer->serverPort();
        m_pUnprotectedServer->close();
    }
}

bool TFakeGameServer::resumeListeningUnprotected()
{
    return m_pUnprotectedServer && m_pUnprotectedServer->listen(QHostAddress::LocalHost, m_UnprotectedPort);
}

QString TFakeGameServer::refusedUrl()
{
    QTcpServer Probe;
    Probe.listen(QHostAddress::LocalHost, 0);
    const quint16 Port = Probe.serverPort();
    Probe.close();
    return QStringLiteral("tcp://127.0.0.1:%1").arg(Port);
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

void TFakeGameServer::onNewConnection(QTcpServer* pServer)
{
    while (QTcpSocket* pSocket = pServer->nextPendingConnection()) {
        auto* pConnection = new TFakeGameServerConnection(pSocket, this, pServer == m_pUnprotectedServer);
        m_Connections.push_back(pConnection);
        m_Sessions[pConnection] = TSessionState();
        connect(pConnection, &TFakeGameServerConnection::firstLineReceived, this, [this, pConnection] {
            if (!m_ExpectedFirstLine.isNull() && pConnection->firstLine() != m_ExpectedFirstLine) {
                ++m_WrongFirstLines;
                return;
            }
            if (m_PlaysSession) {
                pConnection->send(
                    makeClearFrame(0, TFakeServerMessage(0x1F).u32(ChallengeTimestamp).u8(ChallengeRandom)));
            }
        });
        connect(pConnection, &TFakeGameServerConnection::frameReceived, this,
            [this, pConnection](const TFakeFrame& Frame) { onFrameReceived(pConnection, Frame); });
        Q_EMIT newConnection(pConnection);
    }
}

void TFakeGameServer::onFrameReceived(TFakeGameServerConnection* pConnection, const TFakeFrame& Frame)
{
    TSessionState& Session = m_Sessions[pConnection];
    if (!m_PlaysSession) {
        return;
    }
    if (!Session.LoggedIn) {
        const char Type = Frame.Payload.isEmpty() ? '\0' : Frame.Payload.at(0);
        if (Type == 0x0A) {
            const TFakeLogin Login = acceptLogin(Frame);
            m_Logins.push_back(Login);
            Session.LoggedIn = Login.Valid;
        } else if (Type == 0x0B) {
            const TFakeSecondaryLogin Login = acceptSecondaryLogin(Frame);
            m_SecondaryLogins.push_back(Login);
            Session.LoggedIn = Login.Valid;
        }
        if (Session.LoggedIn) {
            Session.LoginFrameIndex = static_cast<int>(pConnection->receivedFrames().size()) - 1;
            if (Type == 0x0A) {
                Q_EMIT loginAccepted();
                answerLogin();
            }
        }
        return;
    }
    if (m_AnswersPings && decryptClientMessage(Frame).startsWith('\x1D')) {
        broadcast(QByteArray(1, '\x1E'));
    }
}

int TFakeGameServer::indexOf(const TFakeGameServerConnection* pConnection) const
{
    for (std::size_t Index = 0; Index < m_Connections.size(); ++Index) {
        if (m_Connections[Index] == pConnection) {
            return static_cast<int>(Index);
        }
    }
    return -1;
}

bool TFakeGameServer::isLoggedIn(int ConnectionIndex) const
{
    const auto Found = m_Sessions.find(connection(ConnectionIndex));
    return Found != m_Sessions.end() && Found->second.LoggedIn;
}

quint32 TFakeGameServer::broadcast(const QByteArray& Message)
{
    const quint32 Number = ++m_SequenceNumber;
    for (TFakeGameServerConnection* pConnection : m_Connections) {
        if (m_Sessions[pConnection].LoggedIn && pConnection->isConnected()) {
            sendNumbered(indexOf(pConnection), Number, Message);
        }
    }
    return Number;
}

void TFakeGameServer::sendNumbered(int ConnectionIndex, quint32 SequenceNumber, const QByteArray& Message)
{
    if (TFakeGameServerConnection* pConnection = connection(ConnectionIndex)) {
        pConnection->send(makeEncryptedFrame(SequenceNumber, Message));
    }
}

std::vector<TFakeGameServer::TClientMessage> TFakeGameServer::clientMessages(int ConnectionIndex) const
{
    std::vector<TClientMessage> Messages;
    const TFakeGameServerConnection* pConnection = connection(ConnectionIndex);
    const auto Found = m_Sessions.find(pConnection);
    if (!pConnection || Found == m_Sessions.end() || !Found->second.LoggedIn) {
        return Messages;
    }
    const auto& Frames = pConnection->receivedFrames();
    for (std::size_t Index = static_cast<std::size_t>(Found->second.LoginFrameIndex) + 1; Index < Frames.size();
         ++Index) {
        Messages.push_back({ Frames[Index].HeaderWord & 0x3FFFFFFFu, decryptClientMessage(Frames[Index]) });
    }
    return Messages;
}

const TFakeFrame* TFakeGameServer::loginFrame(int ConnectionIndex) const
{
    const TFakeGameServerConnection* pConnection = connection(ConnectionIndex);
    const auto Found = m_Sessions.find(pConnection);
    if (!pConnection || Found == m_Sessions.end() || Found->second.LoginFrameIndex < 0) {
        return nullptr;
    }
    return &pConnection->receivedFrames()[static_cast<std::size_t>(Found->second.LoginFrameIndex)];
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
    if (Login.Valid && m_ChecksSessionKey) {
        Login.Valid = !Login.Texts.empty() && Login.Texts[0] == m_SessionKey.toLatin1();
    }
    if (Login.Valid && Login.Key.size() == 16) {
        m_Key = Login.Key;
    }
    return Login;
}

TFakeSecondaryLogin TFakeGameServer::acceptSecondaryLogin(const TFakeFrame& Frame) const
{
    TFakeSecondaryLogin Login = TFakeLoginDecoder::instance().decodeSecondaryLogin(Frame.Payload);
    if (Login.Valid && m_ChecksSessionKey) {
        const QByteArray Hash
            = QCryptographicHash::hash(m_SessionKey.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper();
        Login.Valid = Login.Texts.size() == 2 && Login.Texts[0] == Hash && Login.Texts[1] == m_SecondaryLoginToken;
    }
    return Login;
}

void TFakeGameServer::answerLogin()
{
    switch (m_LoginAnswer) {
    case ELoginAnswer::Success:
        broadcast(TFakeServerMessage::loginSuccess(m_StoreImageBaseUrl));
        if (!m_SecondaryLoginToken.isEmpty()) {
            broadcast(TFakeServerMessage(0x0B).string(m_SecondaryLoginToken));
        }
        return;
    case ELoginAnswer::Error:
        broadcast(TFakeServerMessage(0x14).string(m_LoginAnswerText));
        return;
    case ELoginAnswer::Advice:
        broadcast(TFakeServerMessage(0x15).string(m_LoginAnswerText));
        return;
    case ELoginAnswer::Wait:
        broadcast(TFakeServerMessage(0x16).string(m_LoginAnswerText).u8(m_LoginWaitSeconds));
        return;
    }
}

} // namespace testsupport
