/*
 * Checks the SHA-256 and SHA-1 helpers against known digests, and checks that verification accepts
 * only the complete raw digest of exactly the given data.
 */
#include "shared/crypto/THashHelper.h"

#include <gtest/gtest.h>

TEST(HashHelper, KnownDigests)
{
    struct TCase
    {
        QByteArray Data;
        const char* Sha256;
        const char* Sha1;
    };
    const TCase Cases[] = {
        { QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
            "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { QByteArray("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            "a9993e364706816aba3e25717850c26c9cd0d89d" },
        { QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
            "34aa973cd4c4daa4f61eeb2bdbad27316534016f" },
    };
    shared::THashHelper Helper;
    for (const TCase& Case : Cases) {
        // The message shows at most eight bytes of input, so a failure in the million-byte case
        // stays readable.
        EXPECT_EQ(Helper.sha256(Case.Data).toHex(), QByteArray(Case.Sha256)) << Case.Data.left(8).constData();
        EXPECT_EQ(Helper.sha1(Case.Data).toHex(), QByteArray(Case.Sha1)) << Case.Data.left(8).constData();
    }
}

TEST(HashHelper, VerifyComparesRawDigestBytes)
{
    shared::THashHelper Helper;
    const QByteArray Digest = Helper.sha256("character");
    EXPECT_TRUE(Helper.verifySha256(Digest, "character"));
    EXPECT_FALSE(Helper.verifySha256(Digest, "Character"));
    // Hex text is 64 characters for 32 raw bytes, so it must not match.
    EXPECT_FALSE(Helper.verifySha256(Digest.toHex(), "character"));
    // All 31 bytes agree; only the missing last one makes this fail.
    EXPECT_FALSE(Helper.verifySha256(Digest.left(31), "character"));
}
