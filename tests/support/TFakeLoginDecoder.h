#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace testsupport {

// The first login as the fake game server reads it: the clear fields and what the RSA block held.
struct TFakeLogin
{
    bool Valid = false;
    quint16 ClientType = 0;
    quint16 ProtocolVersion = 0;
    quint32 ClientVersionNumber = 0;
    QByteArray ClientVersion;
    QByteArray SessionText;
    quint8 ConnectionType = 0;
    // The whole deciphered block, filler included.
    QByteArray PlainBlock;
    QByteArray Key;
    // In block order: two texts, or for client type 4 three texts and the closing empty one.
    std::vector<QByteArray> Texts;
    quint32 Timestamp = 0;
    quint8 Random = 0;
};

struct TFakeSecondaryLogin
{
    bool Valid = false;
    quint8 ConnectionType = 0;
    QByteArray PlainBlock;
    std::vector<QByteArray> Texts;
};

// The fake server's side of the RSA login: a private key of its own (1024 bits, e = 65537), made once per test
// run, whose modulus the client gets through its configuration; decodes the login messages with it.
class TFakeLoginDecoder
{
public:
    static constexpr int BlockSize = 128;

    static const TFakeLoginDecoder& instance();

    // 256 hexadecimal digits, most significant first, as config.ini holds it.
    QString modulusHex() const;
    // The 128 bytes the client encrypted; empty when Block is not 128 bytes.
    QByteArray decrypt(const QByteArray& Block) const;
    // Message: type 0A, u16, u16, u32, string, string, u8, 128 bytes.
    TFakeLogin decodeLogin(const QByteArray& Message) const;
    // Message: type 0B, u8, 128 bytes.
    TFakeSecondaryLogin decodeSecondaryLogin(const QByteArray& Message) const;

private:
    TFakeLoginDecoder();
    ~TFakeLoginDecoder();

    struct TPrivate;
    TPrivate* m_pPrivate;
};

} // namespace testsupport
