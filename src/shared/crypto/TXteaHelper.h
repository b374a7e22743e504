#pragma once

#include <QByteArray>

#include <memory>

namespace shared {

// Byte order of the 32-bit words that XTEA works on; the game protocol uses little-endian words.
enum EWordByteOrder : qint32 { BigEndian = 0, LittleEndian = 1 };

// Reads Bytes as consecutive 32-bit words in SourceOrder and writes them in TargetOrder. A trailing piece
// shorter than four bytes counts as a zero word.
QByteArray convertWordByteOrder(EWordByteOrder SourceOrder, EWordByteOrder TargetOrder, const QByteArray& Bytes);

// XTEA in ECB mode without padding removal, the symmetric cipher of the game-server connection.
// Data and key words are taken in the byte order chosen at construction.
class TXteaHelper
{
public:
    explicit TXteaHelper(EWordByteOrder WordByteOrder);
    TXteaHelper(const TXteaHelper&) = delete;
    TXteaHelper& operator=(const TXteaHelper&) = delete;
    virtual ~TXteaHelper();

    // Exactly 16 bytes, else std::invalid_argument "XTEA Keylength is invalid" and the old key stays.
    virtual void setKey(const QByteArray& Key);
    // A copy of the key as held by the cipher (its words in big-endian order).
    virtual QByteArray getKey() const;
    // Pads with random bytes to a multiple of 8, then enciphers every block.
    virtual QByteArray encrypt(const QByteArray& Data);
    // std::invalid_argument "Wrong size of data to decrypt" unless the length is a multiple of 8; keeps padding.
    virtual QByteArray decrypt(const QByteArray& Data);

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace shared
