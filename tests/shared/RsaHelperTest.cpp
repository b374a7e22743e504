#include "shared/crypto/TRsaHelper.h"

#include <gtest/gtest.h>

#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

#include <stdexcept>

using shared::TRsaHelper;

namespace {

QByteArray encode(const CryptoPP::Integer& Value, size_t Length)
{
    QByteArray Bytes(static_cast<int>(Length), '\0');
    Value.Encode(reinterpret_cast<CryptoPP::byte*>(Bytes.data()), Length);
    return Bytes;
}

CryptoPP::Integer decode(const QByteArray& Bytes)
{
    return CryptoPP::Integer(
        reinterpret_cast<const CryptoPP::byte*>(Bytes.constData()), static_cast<size_t>(Bytes.size()));
}

// The server's side: a private key made here, deciphering with Crypto++ alone.
class RsaHelperTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        CryptoPP::AutoSeededRandomPool Random;
        s_ServerKey.Initialize(Random, 1024, CryptoPP::Integer(65537));
        s_OtherServerKey.Initialize(Random, 1024, CryptoPP::Integer(65537));
    }

    static QByteArray modulusOf(const CryptoPP::InvertibleRSAFunction& Key) { return encode(Key.GetModulus(), 128); }

    static QByteArray decipher(const CryptoPP::InvertibleRSAFunction& Key, const QByteArray& Cipher)
    {
        CryptoPP::AutoSeededRandomPool Random;
        return encode(Key.CalculateInverse(Random, decode(Cipher)), 128);
    }

    static CryptoPP::InvertibleRSAFunction s_ServerKey;
    static CryptoPP::InvertibleRSAFunction s_OtherServerKey;
};

CryptoPP::InvertibleRSAFunction RsaHelperTest::s_ServerKey;
CryptoPP::InvertibleRSAFunction RsaHelperTest::s_OtherServerKey;

} // namespace

TEST_F(RsaHelperTest, ShortBlockIsFilledAtTheEndWithRandomBytes)
{
    TRsaHelper Helper;
    Helper.setPublicKey(modulusOf(s_ServerKey));
    const QByteArray Block = QByteArray::fromHex("00") + QByteArray("login block");
    const QByteArray First = Helper.encrypt(Block);
    const QByteArray Second = Helper.encrypt(Block);
    ASSERT_EQ(First.size(), 128);
    ASSERT_EQ(Second.size(), 128);
    EXPECT_NE(First, Second);
    const QByteArray FirstPlain = decipher(s_ServerKey, First);
    const QByteArray SecondPlain = decipher(s_ServerKey, Second);
    EXPECT_TRUE(FirstPlain.startsWith(Block));
    EXPECT_TRUE(SecondPlain.startsWith(Block));
    EXPECT_NE(FirstPlain.mid(Block.size()), SecondPlain.mid(Block.size()));
}

TEST_F(RsaHelperTest, FullLengthBlockIsEncipheredAsItIs)
{
    TRsaHelper Helper;
    Helper.setPublicKey(modulusOf(s_ServerKey));
    QByteArray Block(128, '\x5a');
    Block[0] = '\0';
    EXPECT_EQ(decipher(s_ServerKey, Helper.encrypt(Block)), Block);
    // 1^e = 1: the result keeps its leading zero bytes.
    QByteArray One(128, '\0');
    One[127] = '\x01';
    EXPECT_EQ(Helper.encrypt(One), One);
}

TEST_F(RsaHelperTest, EmptyBlockIsAllFiller)
{
    TRsaHelper Helper;
    Helper.setPublicKey(modulusOf(s_ServerKey));
    const QByteArray Cipher = Helper.encrypt(QByteArray());
    ASSERT_EQ(Cipher.size(), 128);
    EXPECT_LT(decode(decipher(s_ServerKey, Cipher)), s_ServerKey.GetModulus());
}

TEST_F(RsaHelperTest, RejectedModulusKeepsTheKeyInForce)
{
    TRsaHelper Helper;
    Helper.setPublicKey(modulusOf(s_ServerKey));
    QByteArray Even = modulusOf(s_OtherServerKey);
    Even[127] = static_cast<char>(Even[127] & 0xFE);
    const QByteArray Invalid[] = { Even, QByteArray(), QByteArray::fromHex("00"), QByteArray::fromHex("01"),
        QByteArray::fromHex("010001"), QByteArray::fromHex("ffff") };
    for (const QByteArray& Modulus : Invalid) {
        try {
            Helper.setPublicKey(Modulus);
            FAIL() << "accepted " << Modulus.toHex().constData();
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "Rsa public key validation failed");
        }
    }
    const QByteArray Block = QByteArray::fromHex("00") + QByteArray("still the first key");
    EXPECT_TRUE(decipher(s_ServerKey, Helper.encrypt(Block)).startsWith(Block));
}

TEST_F(RsaHelperTest, BlocksThatCannotComeBackOutAreRefused)
{
    TRsaHelper Helper;
    EXPECT_THROW(Helper.encrypt(QByteArray(1, '\0')), std::logic_error);
    Helper.setPublicKey(modulusOf(s_ServerKey));
    EXPECT_THROW(Helper.encrypt(QByteArray(129, '\0')), std::invalid_argument);
    EXPECT_THROW(Helper.encrypt(modulusOf(s_ServerKey)), std::invalid_argument);
}

TEST_F(RsaHelperTest, DefaultGameServerModulusIsAValid1024BitKey)
{
    const QByteArray Modulus = QByteArray::fromHex(TRsaHelper::DefaultGameServerModulusHex);
    ASSERT_EQ(Modulus.size(), 128);
    ASSERT_EQ(QByteArray(TRsaHelper::DefaultGameServerModulusHex).size(), 256);
    TRsaHelper Helper;
    Helper.setPublicKey(Modulus);
    EXPECT_EQ(Helper.encrypt(QByteArray(1, '\0')).size(), 128);
}
