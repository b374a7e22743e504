/*
 * Enciphers and deciphers whole 8-byte blocks with Crypto++ XTEA, translating between the chosen
 * word order and the big-endian words the library expects. setKey() translates the key once and
 * loads it into both cipher directions; encrypt() and decrypt() then copy their input and run
 * processBlocks() over the copy in place. The constructor sets a random key, so the ciphers are
 * keyed from the start.
 */
#include "shared/crypto/TXteaHelper.h"

#include <QtEndian>

#include <crypto++/osrng.h>
#include <crypto++/secblock.h>
#include <crypto++/tea.h>

#include <cstring>
#include <stdexcept>

namespace shared {

namespace {

constexpr int KeyLength = 16;
constexpr int BlockLength = 8;

quint32 loadWord(const uchar* pBytes, EWordByteOrder Order)
{
    return Order == LittleEndian ? qFromLittleEndian<quint32>(pBytes) : qFromBigEndian<quint32>(pBytes);
}

void storeWord(quint32 Word, uchar* pBytes, EWordByteOrder Order)
{
    if (Order == LittleEndian) {
        qToLittleEndian(Word, pBytes);
    } else {
        qToBigEndian(Word, pBytes);
    }
}

} // namespace

// The length is rounded up to whole words: from big to little endian, 01 02 03 04 05 06 gives 04
// 03 02 01 00 00 00 00. Equal orders return the input with its length unchanged.
QByteArray convertWordByteOrder(EWordByteOrder SourceOrder, EWordByteOrder TargetOrder, const QByteArray& Bytes)
{
    if (SourceOrder == TargetOrder) {
        return Bytes;
    }
    const int WordCount = (Bytes.size() + 3) / 4;
    QByteArray Result(WordCount * 4, Qt::Uninitialized);
    const auto* pSource = reinterpret_cast<const uchar*>(Bytes.constData());
    auto* pTarget = reinterpret_cast<uchar*>(Result.data());
    for (int Index = 0; Index < WordCount; ++Index) {
        uchar Word[4] = { 0, 0, 0, 0 };
        const int Available = Bytes.size() - Index * 4;
        if (Available >= 4) {
            std::memcpy(Word, pSource + Index * 4, 4);
        }
        storeWord(loadWord(Word, SourceOrder), pTarget + Index * 4, TargetOrder);
    }
    return Result;
}

struct TXteaHelper::TPrivate
{
    explicit TPrivate(EWordByteOrder Order)
        : WordByteOrder(Order)
        , Key(KeyLength)
    {
    }

    // Crypto++ takes block words big-endian; the block is rearranged into that order around each call.
    template <typename TCipher> void processBlocks(const TCipher& Cipher, uchar* pData, int Length) const
    {
        // Length must be a multiple of 8, or the last step would run past the data; encrypt() pads
        // to that and decrypt() rejects anything else.
        uchar Block[BlockLength];
        for (int Offset = 0; Offset < Length; Offset += BlockLength) {
            uchar* pBlock = pData + Offset;
            // A little-endian word stored as 04 03 02 01 enters the cipher as 01 02 03 04, and the
            // result is turned back the same way.
            if (WordByteOrder == LittleEndian) {
                qToBigEndian(qFromLittleEndian<quint32>(pBlock), Block);
                qToBigEndian(qFromLittleEndian<quint32>(pBlock + 4), Block + 4);
                Cipher.ProcessBlock(Block);
                qToLittleEndian(qFromBigEndian<quint32>(Block), pBlock);
                qToLittleEndian(qFromBigEndian<quint32>(Block + 4), pBlock + 4);
            } else {
                Cipher.ProcessBlock(pBlock);
            }
        }
    }

    EWordByteOrder WordByteOrder;
    CryptoPP::AutoSeededRandomPool RandomPool;
    CryptoPP::SecByteBlock Key; // wiped when freed
    CryptoPP::XTEA::Encryption Encryption;
    CryptoPP::XTEA::Decryption Decryption;
};

TXteaHelper::TXteaHelper(EWordByteOrder WordByteOrder)
    : m_pPrivate(std::make_unique<TPrivate>(WordByteOrder))
{
    // fromRawData() does not copy, so InitialKey must outlive the setKey() call, which stores its
    // own converted copy.
    CryptoPP::SecByteBlock InitialKey(KeyLength);
    m_pPrivate->RandomPool.GenerateBlock(InitialKey, InitialKey.size());
    setKey(QByteArray::fromRawData(reinterpret_cast<const char*>(InitialKey.data()), KeyLength));
}

TXteaHelper::~TXteaHelper() = default;

void TXteaHelper::setKey(const QByteArray& Key)
{
    // Checked before the first write, so a rejected key leaves the old one whole.
    if (Key.size() != KeyLength) {
        throw std::invalid_argument("XTEA Keylength is invalid");
    }
    const auto* pSource = reinterpret_cast<const uchar*>(Key.constData());
    for (int Offset = 0; Offset < KeyLength; Offset += 4) {
        qToBigEndian(loadWord(pSource + Offset, m_pPrivate->WordByteOrder), m_pPrivate->Key.data() + Offset);
    }
    // Both directions must get the same key together, or decrypt() would no longer reverse
    // encrypt().
    m_pPrivate->Encryption.SetKey(m_pPrivate->Key, KeyLength);
    m_pPrivate->Decryption.SetKey(m_pPrivate->Key, KeyLength);
}

// With little-endian words these bytes differ from those given to setKey(); convert them with
// convertWordByteOrder() before passing them back.
QByteArray TXteaHelper::getKey() const
{
    return QByteArray(reinterpret_cast<const char*>(m_pPrivate->Key.data()), KeyLength);
}

QByteArray TXteaHelper::encrypt(const QByteArray& Data)
{
    // Rounds up to whole blocks: 13 bytes become 16 with 3 random ones, 16 stay 16, and empty
    // input gives an empty result. The true length is not recorded, so the caller must carry it in
    // the data.
    const int PaddedLength = (Data.size() + BlockLength - 1) / BlockLength * BlockLength;
    QByteArray Result(PaddedLength, Qt::Uninitialized);
    auto* pResult = reinterpret_cast<uchar*>(Result.data());
    std::memcpy(pResult, Data.constData(), static_cast<size_t>(Data.size()));
    if (PaddedLength > Data.size()) {
        m_pPrivate->RandomPool.GenerateBlock(pResult + Data.size(), static_cast<size_t>(PaddedLength - Data.size()));
    }
    m_pPrivate->processBlocks(m_pPrivate->Encryption, pResult, PaddedLength);
    return Result;
}

QByteArray TXteaHelper::decrypt(const QByteArray& Data)
{
    if (Data.size() % BlockLength != 0) {
        throw std::invalid_argument("Wrong size of data to decrypt");
    }
    QByteArray Result(Data.size(), Qt::Uninitialized);
    auto* pResult = reinterpret_cast<uchar*>(Result.data());
    std::memcpy(pResult, Data.constData(), static_cast<size_t>(Data.size()));
    m_pPrivate->processBlocks(m_pPrivate->Decryption, pResult, Data.size());
    return Result;
}

} // namespace shared
