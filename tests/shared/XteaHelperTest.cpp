#include "shared/crypto/TXteaHelper.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <stdexcept>

using shared::EWordByteOrder;
using shared::TXteaHelper;

namespace {

const QByteArray SequentialKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Textbook XTEA on words, independent of Crypto++, to check the word order of the helper.
void referenceEncipher(quint32 Words[2], const quint32 Key[4])
{
    quint32 V0 = Words[0], V1 = Words[1], Sum = 0;
    for (int Cycle = 0; Cycle < 32; ++Cycle) {
        V0 += (((V1 << 4) ^ (V1 >> 5)) + V1) ^ (Sum + Key[Sum & 3]);
        Sum += 0x9E3779B9;
        V1 += (((V0 << 4) ^ (V0 >> 5)) + V0) ^ (Sum + Key[(Sum >> 11) & 3]);
    }
    Words[0] = V0;
    Words[1] = V1;
}

quint32 wordAt(const QByteArray& Bytes, int Offset, EWordByteOrder Order)
{
    const auto* pBytes = reinterpret_cast<const uchar*>(Bytes.constData()) + Offset;
    return Order == shared::LittleEndian ? qFromLittleEndian<quint32>(pBytes) : qFromBigEndian<quint32>(pBytes);
}

QByteArray referenceEncrypt(const QByteArray& Plain, const QByteArray& KeyBytes, EWordByteOrder Order)
{
    quint32 Key[4];
    for (int Index = 0; Index < 4; ++Index) {
        Key[Index] = wordAt(KeyBytes, Index * 4, Order);
    }
    QByteArray Result(Plain.size(), '\0');
    for (int Offset = 0; Offset < Plain.size(); Offset += 8) {
        quint32 Words[2] = { wordAt(Plain, Offset, Order), wordAt(Plain, Offset + 4, Order) };
        referenceEncipher(Words, Key);
        for (int Index = 0; Index < 2; ++Index) {
            auto* pTarget = reinterpret_cast<uchar*>(Result.data()) + Offset + Index * 4;
            if (Order == shared::LittleEndian) {
                qToLittleEndian(Words[Index], pTarget);
            } else {
                qToBigEndian(Words[Index], pTarget);
            }
        }
    }
    return Result;
}

} // namespace

TEST(XteaHelper, GameVectorsWithLittleEndianWords)
{
    struct TCase
    {
        const char* Plain;
        const char* Cipher;
    };
    const TCase Cases[] = { { "0000000000000000", "faf740a94fc99e85" }, { "06001d1d1d1d1d1d", "5bfbb0ea9e819b79" } };
    TXteaHelper Helper(shared::LittleEndian);
    Helper.setKey(SequentialKey);
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Helper.encrypt(QByteArray::fromHex(Case.Plain)).toHex(), QByteArray(Case.Cipher)) << Case.Plain;
        EXPECT_EQ(Helper.decrypt(QByteArray::fromHex(Case.Cipher)).toHex(), QByteArray(Case.Plain)) << Case.Cipher;
    }
}

TEST(XteaHelper, MatchesTextbookXteaInEitherWordOrder)
{
    const QByteArray Key = QByteArray::fromHex("8f3a0c11d2e45b6679a01bc2f0e3d4a5");
    QByteArray Plain;
    for (int Index = 0; Index < 64; ++Index) {
        Plain.append(static_cast<char>(Index * 37 + 5));
    }
    for (EWordByteOrder Order : { shared::LittleEndian, shared::BigEndian }) {
        TXteaHelper Helper(Order);
        Helper.setKey(Key);
        const QByteArray Cipher = Helper.encrypt(Plain);
        EXPECT_EQ(Cipher, referenceEncrypt(Plain, Key, Order)) << "order " << Order;
        EXPECT_EQ(Helper.decrypt(Cipher), Plain) << "order " << Order;
        // ECB: equal blocks give equal cipher blocks, the input is left as it was.
        EXPECT_EQ(Helper.encrypt(Plain.left(8)), Cipher.left(8));
    }
}

TEST(XteaHelper, PadsToWholeBlocksAndKeepsThePaddingOnDecrypt)
{
    TXteaHelper Helper(shared::LittleEndian);
    struct TCase
    {
        int PlainLength;
        int CipherLength;
    };
    for (const TCase Case : { TCase { 0, 0 }, TCase { 1, 8 }, TCase { 13, 16 }, TCase { 16, 16 }, TCase { 17, 24 } }) {
        const QByteArray Plain(Case.PlainLength, 'x');
        const QByteArray Cipher = Helper.encrypt(Plain);
        ASSERT_EQ(Cipher.size(), Case.CipherLength) << Case.PlainLength;
        const QByteArray Decrypted = Helper.decrypt(Cipher);
        EXPECT_EQ(Decrypted.size(), Case.CipherLength);
        EXPECT_TRUE(Decrypted.startsWith(Plain));
    }
}

TEST(XteaHelper, RejectsCipherTextThatIsNotWholeBlocks)
{
    TXteaHelper Helper(shared::LittleEndian);
    try {
        Helper.decrypt(QByteArray(12, 'x'));
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Wrong size of data to decrypt");
    }
}

TEST(XteaHelper, RejectedKeyLeavesTheOldKeyInForce)
{
    TXteaHelper Helper(shared::LittleEndian);
    Helper.setKey(SequentialKey);
    for (int Length : { 0, 15, 17 }) {
        try {
            Helper.setKey(QByteArray(Length, 'k'));
            FAIL() << "expected std::invalid_argument for " << Length;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), "XTEA Keylength is invalid");
        }
    }
    EXPECT_EQ(Helper.encrypt(QByteArray(8, '\0')).toHex(), QByteArray("faf740a94fc99e85"));
}

TEST(XteaHelper, KeyIsACopyThatOutlivesARekey)
{
    TXteaHelper Helper(shared::LittleEndian);
    Helper.setKey(SequentialKey);
    const QByteArray Key = Helper.getKey();
    // Held as the cipher takes it: each word big-endian.
    EXPECT_EQ(Key.toHex(), QByteArray("03020100070605040b0a09080f0e0d0c"));
    Helper.setKey(QByteArray(16, '\x55'));
    EXPECT_EQ(Key.toHex(), QByteArray("03020100070605040b0a09080f0e0d0c"));
    EXPECT_EQ(Helper.getKey(), QByteArray(16, '\x55'));
}

TEST(XteaHelper, FreshHelpersStartWithDifferentRandomKeys)
{
    TXteaHelper First(shared::LittleEndian);
    TXteaHelper Second(shared::LittleEndian);
    EXPECT_EQ(First.getKey().size(), 16);
    EXPECT_NE(First.getKey(), Second.getKey());
}

TEST(XteaHelper, ConvertWordByteOrderSwapsWordsAndZeroFillsATrailingPiece)
{
    const QByteArray Bytes = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(shared::convertWordByteOrder(shared::LittleEndian, shared::BigEndian, Bytes).toHex(),
        QByteArray("0403020108070605"));
    EXPECT_EQ(shared::convertWordByteOrder(shared::BigEndian, shared::BigEndian, Bytes), Bytes);
    EXPECT_EQ(shared::convertWordByteOrder(shared::LittleEndian, shared::BigEndian, QByteArray::fromHex("0102030405"))
                  .toHex(),
        QByteArray("0403020100000000"));
}
