/*
 * Holds one session's login texts and its XTEA key, and keeps the key and the shared XTEA helper
 * in step. The texts are plain stored values: a caller fills them before the login, and the code
 * that builds the login message reads them back. regenerateXteaKey() is the one place that
 * replaces the key, and it passes the new bytes straight on to the helper. Whoever needs the key
 * for a message must therefore regenerate first and read afterwards.
 */
#include "worldlogin/TAuthenticationAndEncryptionInfo.h"

#include "shared/crypto/TXteaHelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>

namespace zarno::authentication {

struct TAuthenticationAndEncryptionInfo::TPrivate
{
    // SecByteBlock wipes its bytes when it is freed.
    CryptoPP::SecByteBlock XteaKey { XteaKeySize };
    CryptoPP::AutoSeededRandomPool RandomPool;
};

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_pPrivate(std::make_unique<TPrivate>())
    , m_pXteaHelper(std::make_shared<::shared::TXteaHelper>(::shared::LittleEndian))
{
    // A SecByteBlock built from a size alone leaves its bytes uninitialised, so they get a defined
    // value before getXteaKey() can read them.
    std::fill(m_pPrivate->XteaKey.begin(), m_pPrivate->XteaKey.end(), CryptoPP::byte(0));
}

// Defaulted here and not in the header, because unique_ptr can delete TPrivate only where the
// struct is complete.
TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo() = default;

void TAuthenticationAndEncryptionInfo::regenerateXteaKey()
{
    // The block must be filled before setKey(), which receives a copy of the bytes as they are at
    // that moment.
    m_pPrivate->RandomPool.GenerateBlock(m_pPrivate->XteaKey.data(), m_pPrivate->XteaKey.size());
    m_pXteaHelper->setKey(getXteaKey());
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    // The explicit length makes this a copy of all 16 bytes, even when one of them is zero.
    return QByteArray(
        reinterpret_cast<const char*>(m_pPrivate->XteaKey.data()), static_cast<int>(m_pPrivate->XteaKey.size()));
}

std::shared_ptr<::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    // Callers share this one helper, so a later regenerateXteaKey() changes the key for every
    // holder.
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(const QString& CharacterName)
{
    m_CharacterName = CharacterName;
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(const QString& SessionKey)
{
    m_SessionKey = SessionKey;
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_SessionKey;
}

void TAuthenticationAndEncryptionInfo::setEMail(const QString& EMail)
{
    m_EMail = EMail;
}

QString TAuthenticationAndEncryptionInfo::getEMail() const
{
    return m_EMail;
}

void TAuthenticationAndEncryptionInfo::setPassword(const QString& Password)
{
    m_Password = Password;
}

QString TAuthenticationAndEncryptionInfo::getPassword() const
{
    return m_Password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyHash(const QString& SessionKeyHash)
{
    m_SessionKeyHash = SessionKeyHash;
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyHash() const
{
    return m_SessionKeyHash;
}

void TAuthenticationAndEncryptionInfo::setSecondaryLoginToken(const QString& SecondaryLoginToken)
{
    m_SecondaryLoginToken = SecondaryLoginToken;
}

QString TAuthenticationAndEncryptionInfo::getSecondaryLoginToken() const
{
    return m_SecondaryLoginToken;
}

void TAuthenticationAndEncryptionInfo::setAssetsVersion(const QString& AssetsVersion)
{
    m_AssetsVersion = AssetsVersion;
}

QString TAuthenticationAndEncryptionInfo::getAssetsVersion() const
{
    return m_AssetsVersion;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryLoginEnabled() const
{
    return m_IsSecondaryLoginEnabled;
}

void TAuthenticationAndEncryptionInfo::enableSecondaryLogin()
{
    // Nothing in this class sets the flag back to false; a full login needs a new object
    // afterwards.
    m_IsSecondaryLoginEnabled = true;
}

} // namespace zarno::authentication
