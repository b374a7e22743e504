#pragma once

#include "support/TFakeDeflater.h"
#include "support/TFakeLoginDecoder.h"

#include <QByteArray>
#include <QObject>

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
    // Stops accepting; connections already made stay.
    void stopListening();
    quint16 port() const;
    // "tcp://127.0.0.1:<port>", the form a session builds its URLs in.
    QString url() const;

    int connectionCount() const { return static_cast<int>(m_Connections.size()); }
    TFakeGameServerConnection* connection(int Index) const;
    // Runs the event loop until the Count-th connection has been accepted.
    bool waitForConnections(int Count, int TimeoutMs = 5000) const;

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

Q_SIGNALS:
    void newConnection(testsupport::TFakeGameServerConnection* pConnection);

private:
    void onNewConnection();

    QTcpServer* m_pServer = nullptr;
    std::vector<TFakeGameServerConnection*> m_Connections;
    QByteArray m_Key;
    char m_Filler = '\x33';
    TFakeDeflater m_StreamDeflater;
};

} // namespace testsupport
