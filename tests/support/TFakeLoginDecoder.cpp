/*
 * Decodes the two encrypted login messages of a test client with an RSA key pair that lives as
 * long as the process. A test hands the modulus to the client, then passes each received message
 * to its decode method. That method reads the clear fields through a cursor, deciphers the final
 * block and reads the block through a second cursor. Errors are not reported one by one: a failed
 * read sticks in the cursor, and Valid turns true only after the last check.
 */
#include "support/TFakeLoginDecoder.h"

#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

#include <QtEndian>

namespace testsupport {

namespace {

// Reads the little-endian fields of a message; once a read runs past the end every later read fails too.
class TCursor
{
public:
    explicit TCursor(const QByteArray& Bytes)
        : m_Bytes(Bytes)
    {
    }

    bool ok() const { return m_Ok; }
    bool atEnd() const { return m_Offset == m_Bytes.size(); }

    // With 3 bytes, take(2) moves the offset to 2; a second take(2) would need 4 bytes, so it
    // fails and leaves the offset at 2.
    QByteArray take(int Count)
    {
        if (!m_Ok || Count < 0 || m_Offset + Count > m_Bytes.size()) {
            m_Ok = false;
            return {};
        }
        const QByteArray Part = m_Bytes.mid(m_Offset, Count);
        m_Offset += Count;
        return Part;
    }
    quint8 u8()
    {
        const QByteArray Part = take(1);
        // A failed take returns an empty array, so the flag must be checked before Part is
        // indexed.
        return m_Ok ? static_cast<quint8>(Part[0]) : 0;
    }
    quint16 u16()
    {
        const QByteArray Part = take(2);
        return m_Ok ? qFromLittleEndian<quint16>(Part.constData()) : 0;
    }
    quint32 u32()
    {
        const QByteArray Part = take(4);
        return m_Ok ? qFromLittleEndian<quint32>(Part.constData()) : 0;
    }
    // If the length itself cannot be read, u16 gives 0 and take still returns empty because the
    // failure flag is set.
    QByteArray string() { return take(u16()); }

private:
    QByteArray m_Bytes;
    int m_Offset = 0;
    bool m_Ok = true;
};

constexpr int KeySize = 16;
constexpr quint16 ClientTypeWithExtraTexts = 4;

} // namespace

// Held by a non-const pointer, so the const decrypt can still draw from the random pool.
struct TFakeLoginDecoder::TPrivate
{
    CryptoPP::AutoSeededRandomPool RandomPool;
    CryptoPP::InvertibleRSAFunction PrivateKey;
};

const TFakeLoginDecoder& TFakeLoginDecoder::instance()
{
    // The key pair is generated on the first call; sharing one instance keeps modulusHex and
    // decrypt on the same key.
    static const TFakeLoginDecoder Decoder;
    return Decoder;
}

TFakeLoginDecoder::TFakeLoginDecoder()
    : m_pPrivate(new TPrivate)
{
    m_pPrivate->PrivateKey.Initialize(m_pPrivate->RandomPool, 1024, CryptoPP::Integer(65537));
}

TFakeLoginDecoder::~TFakeLoginDecoder()
{
    delete m_pPrivate;
}

QString TFakeLoginDecoder::modulusHex() const
{
    const CryptoPP::Integer& Modulus = m_pPrivate->PrivateKey.GetModulus();
    QByteArray Bytes(static_cast<int>(Modulus.MinEncodedSize()), '\0');
    Modulus.Encode(reinterpret_cast<CryptoPP::byte*>(Bytes.data()), static_cast<size_t>(Bytes.size()));
    return QString::fromLatin1(Bytes.toHex().toUpper());
}

QByteArray TFakeLoginDecoder::decrypt(const QByteArray& Block) const
{
    if (Block.size() != BlockSize) {
        return {};
    }
    const CryptoPP::Integer Cipher(
        reinterpret_cast<const CryptoPP::byte*>(Block.constData()), static_cast<size_t>(Block.size()));
    const CryptoPP::Integer Plain = m_pPrivate->PrivateKey.CalculateInverse(m_pPrivate->RandomPool, Cipher);
    // Encoding to the full 128 bytes restores the leading zeros the integer dropped; without them
    // every field offset would shift.
    QByteArray Bytes(BlockSize, '\0');
    Plain.Encode(reinterpret_cast<CryptoPP::byte*>(Bytes.data()), static_cast<size_t>(Bytes.size()));
    return Bytes;
}

TFakeLogin TFakeLoginDecoder::decodeLogin(const QByteArray& Message) const
{
    TFakeLogin Login;
    TCursor Fields(Message);
    if (Fields.u8() != 0x0A) {
        return Login;
    }
    Login.ClientType = Fields.u16();
    Login.ProtocolVersion = Fields.u16();
    Login.ClientVersionNumber = Fields.u32();
    Login.ClientVersion = Fields.string();
    Login.SessionText = Fields.string();
    Login.ConnectionType = Fields.u8();
    Login.PlainBlock = decrypt(Fields.take(BlockSize));
    // Bytes after the block also make the login invalid, though the fields read so far stay filled
    // in.
    if (!Fields.ok() || !Fields.atEnd() || Login.PlainBlock.isEmpty()) {
        return Login;
    }
    TCursor Block(Login.PlainBlock);
    const bool LeadingZero = Block.u8() == 0;
    Login.Key = Block.take(KeySize);
    const bool SeparatorZero = Block.u8() == 0;
    // The texts start at offset 18: one zero byte, 16 key bytes and one more zero byte.
    const int TextCount = Login.ClientType == ClientTypeWithExtraTexts ? 4 : 2;
    for (int Index = 0; Index < TextCount; ++Index) {
        Login.Texts.push_back(Block.string());
    }
    Login.Timestamp = Block.u32();
    Login.Random = Block.u8();
    // A failed u8 also yields 0, so the zero checks count only together with ok(). The end is not
    // checked because filler may follow.
    Login.Valid = Block.ok() && LeadingZero && SeparatorZero;
    return Login;
}

TFakeSecondaryLogin TFakeLoginDecoder::decodeSecondaryLogin(const QByteArray& Message) const
{
    TFakeSecondaryLogin Login;
    TCursor Fields(Message);
    if (Fields.u8() != 0x0B) {
        return Login;
    }
    Login.ConnectionType = Fields.u8();
    Login.PlainBlock = decrypt(Fields.take(BlockSize));
    if (!Fields.ok() || !Fields.atEnd() || Login.PlainBlock.isEmpty()) {
        return Login;
    }
    // This block has no key, so its two texts start right after the zero byte at offset 1.
    TCursor Block(Login.PlainBlock);
    const bool LeadingZero = Block.u8() == 0;
    Login.Texts.push_back(Block.string());
    Login.Texts.push_back(Block.string());
    Login.Valid = Block.ok() && LeadingZero;
    return Login;
}

} // namespace testsupport
