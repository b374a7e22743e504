#pragma once

#include "support/EventLoop.h"
#include "support/TFakeDeflater.h"
#include "support/TFakeLoginDecoder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <vector>

class QTcpServer;

namespace testsupport {

class TFakeGameServerConnection;
struct TFakeFrame;

// A game server of our own on 127.0.0.1 (port chosen by the system), run in the test's event loop. It speaks
// the real transport: the client's first line, frames with any header word, payloads in clear or XTEA-encrypted
// behind their inner length, raw deflate per packet or as one sync-flushed stream. It keeps its own key and
// deflate stream for the whole session, shared by all its connections.
class TFakeGameServer : public QObject
{
    Q_OBJECT

public:
    enum class ECompression { None, PerPacket, Stream };

    explicit TFakeGameServer(QObject* pParent = nullptr);
    ~TFakeGameServer() override;

    bool listen();
    // A second listener for the world's other address; its connections belong to the same session.
    bool listenUnprotected();
    // Stops accepting on both listeners; connections already made stay.
    void stopListening();
    quint16 port() const;
    // "tcp://127.0.0.1:<port>", the form a session builds its URLs in.
    QString url() const;
    QString unprotectedUrl() const;
    // Closes the unprotected listener (connecting is refused) and opens it again on the same port.
    void stopListeningUnprotected();
    bool resumeListeningUnprotected();
    // The URL of a port that was bound and closed again, so that connecting to it is refused.
    static QString refusedUrl();

    int connectionCount() const { return static_cast<int>(m_Connections.size()); }
    TFakeGameServerConnection* connection(int Index) const;
    // Runs the event loop until the Count-th connection has been accepted.
    bool waitForConnections(int Count, int TimeoutMs = PatientWaitMs) const;

    void setKey(const QByteArray& Key) { m_Key = Key; }
    QByteArray key() const { return m_Key; }
    // Filler of encrypted payloads; a fixed byte keeps frames reproducible.
    void setFiller(char Filler) { m_Filler = Filler; }

    // Inner length + message, in clear; Flags go into the header word as they are.
    QByteArray makeClearFrame(quint32 SequenceNumber, const QByteArray& Message, quint32 Flags = 0) const;
    // Message compressed as asked (its flag bit set), inner length, filler, XTEA; ExtraFlags are OR-ed in.
    QByteArray makeEncryptedFrame(quint32 SequenceNumber, const QByteArray& Message,
        ECompression Compression = ECompression::None, quint32 ExtraFlags = 0);
    // Reads the clear login frame of a client with the fake's own private key; a valid one makes its cipher key the
    // session's key, as the real server does, so the replies that follow are encrypted with it.
    TFakeLogin acceptLogin(const TFakeFrame& Frame);
    TFakeSecondaryLogin acceptSecondaryLogin(const TFakeFrame& Frame) const;
    // The message of a frame the client sent encrypted; empty when its inner length is wrong.
    QByteArray decryptClientMessage(const TFakeFrame& Frame, bool* pComplete = nullptr) const;

    // Session play, as a real world runs it: each new connection gets the clear login challenge once its first
    // line has come; a login (0A) on it is decoded with the test key and answered with an encrypted LoginSuccess
    // on every logged-in connection, a secondary login (0B) only makes it logged in.
    static constexpr quint32 ChallengeTimestamp = 0x5F3759DF;
    static constexpr quint8 ChallengeRandom = 0xA7;
    void setPlaysSession(bool PlaysSession) { m_PlaysSession = PlaysSession; }
    // Answers each Ping of the client at once with a PingBack on every logged-in connection.
    void setAnswersPings(bool AnswersPings) { m_AnswersPings = AnswersPings; }
    // The world's first line every connection must start with; a connection with another gets no challenge.
    void setExpectedFirstLine(const QByteArray& FirstLine) { m_ExpectedFirstLine = FirstLine; }
    // The account's session key: a login must carry it, and a secondary login must carry the upper-case
    // hexadecimal SHA-1 of its Latin-1 bytes (computed here with Qt's hash) and the token offered.
    void setSessionKey(const QString& SessionKey)
    {
        m_SessionKey = SessionKey;
        m_ChecksSessionKey = true;
    }
    // After a successful login the server offers the second connection with this token (type 11).
    void setSecondaryLoginToken(const QByteArray& Token) { m_SecondaryLoginToken = Token; }
    // How a valid login is answered.
    enum class ELoginAnswer { Success, Error, Wait, Advice };
    void setLoginAnswer(ELoginAnswer Answer, const QByteArray& Text = QByteArray(), quint8 WaitSeconds = 0)
    {
        m_LoginAnswer = Answer;
        m_LoginAnswerText = Text;
        m_LoginWaitSeconds = WaitSeconds;
    }
    // The store image address the LoginSuccess names.
    void setStoreImageBaseUrl(const QByteArray& Url) { m_StoreImageBaseUrl = Url; }
    // How many connections were refused their challenge for a wrong first line.
    int wrongFirstLines() const { return m_WrongFirstLines; }
    bool isLoggedIn(int ConnectionIndex) const;
    // The decoded logins, in the order they came.
    const std::vector<TFakeLogin>& logins() const { return m_Logins; }
    const std::vector<TFakeSecondaryLogin>& secondaryLogins() const { return m_SecondaryLogins; }
    // Sends Message encrypted with the session's next number on every logged-in connection; returns the number.
    quint32 broadcast(const QByteArray& Message);
    // One encrypted frame with a number of the test's choosing on one connection: reordering, copies and gaps.
    void sendNumbered(int ConnectionIndex, quint32 SequenceNumber, const QByteArray& Message);
    quint32 lastSequenceNumber() const { return m_SequenceNumber; }
    void setLastSequenceNumber(quint32 SequenceNumber) { m_SequenceNumber = SequenceNumber; }

    // What a client sent on one connection after its login: the frame's number and the decrypted message.
    struct TClientMessage
    {
        quint32 SequenceNumber = 0;
        QByteArray Message;
    };
    std::vector<TClientMessage> clientMessages(int ConnectionIndex) const;
    // The clear frame of the (secondary) login on that connection, if one came.
    const TFakeFrame* loginFrame(int ConnectionIndex) const;

Q_SIGNALS:
    void newConnection(testsupport::TFakeGameServerConnection* pConnection);
    // A valid login came and is about to be answered: the client's session exists and has not heard the answer.
    void loginAccepted();

private:
    struct TSessionState
    {
        bool LoggedIn = false;
        // Index of the login frame among the connection's received frames.
        int LoginFrameIndex = -1;
    };

    void onNewConnection(QTcpServer* pServer);
    void onFrameReceived(TFakeGameServerConnection* pConnection, const TFakeFrame& Frame);
    int indexOf(const TFakeGameServerConnection* pConnection) const;
    void answerLogin();

    QTcpServer* m_pServer = nullptr;
    QTcpServer* m_pUnprotectedServer = nullptr;
    quint16 m_UnprotectedPort = 0;
    std::vector<TFakeGameServerConnection*> m_Connections;
    std::map<const TFakeGameServerConnection*, TSessionState> m_Sessions;
    bool m_PlaysSession = false;
    bool m_AnswersPings = false;
    quint32 m_SequenceNumber = 0;
    std::vector<TFakeLogin> m_Logins;
    std::vector<TFakeSecondaryLogin> m_SecondaryLogins;
    QByteArray m_Key;
    QByteArray m_ExpectedFirstLine;
    QString m_SessionKey;
    bool m_ChecksSessionKey = false;
    QByteArray m_SecondaryLoginToken;
    ELoginAnswer m_LoginAnswer = ELoginAnswer::Success;
    QByteArray m_StoreImageBaseUrl = "store";
    QByteArray m_LoginAnswerText;
    quint8 m_LoginWaitSeconds = 0;
    int m_WrongFirstLines = 0;
    char m_Filler = '\x33';
    TFakeDeflater m_StreamDeflater;
};

} // namespace testsupport
