/*
 * Computes digests through one template over the Crypto++ hash classes.
 */
#include "shared/crypto/THashHelper.h"

#include <crypto++/sha.h>

namespace shared {

namespace {

// The buffer may start uninitialized because CalculateDigest fills all DIGESTSIZE bytes: 32 for
// SHA-256, 20 for SHA-1. A new hash object per call leaves no state behind.
template <typename THash> QByteArray digest(const QByteArray& Data)
{
    QByteArray Result(THash::DIGESTSIZE, Qt::Uninitialized);
    THash().CalculateDigest(reinterpret_cast<CryptoPP::byte*>(Result.data()),
        reinterpret_cast<const CryptoPP::byte*>(Data.constData()), static_cast<size_t>(Data.size()));
    return Result;
}

} // namespace

QByteArray THashHelper::sha256(const QByteArray& Data) const
{
    return digest<CryptoPP::SHA256>(Data);
}

QByteArray THashHelper::sha1(const QByteArray& Data) const
{
    return digest<CryptoPP::SHA1>(Data);
}

bool THashHelper::verifySha256(const QByteArray& ExpectedDigest, const QByteArray& Data) const
{
    return sha256(Data) == ExpectedDigest;
}

} // namespace shared
