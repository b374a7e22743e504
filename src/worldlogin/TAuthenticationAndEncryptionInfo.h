#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace shared {
class TXteaHelper;
}

namespace zarno::authentication {

// Per live session: the texts that go into the encrypted login blocks and the key that encrypts the session's
// traffic after the login. The key lives only here, in the XTEA helper and in the encrypted block; its bytes are
// wiped when they are replaced or freed.
class TAuthenticationAndEncryptionInfo
{
public:
    static constexpr int XteaKeySize = 16;

    TAuthenticationAndEncryptionInfo();
    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo&) = delete;
    TAuthenticationAndEncryptionInfo& operator=(const TAuthenticationAndEncryptionInfo&) = delete;
    virtual ~TAuthenticationAndEncryptionInfo();

    // Sixteen fresh random bytes, handed to the XTEA helper as its key.
    virtual void regenerateXteaKey();
    virtual QByteArray getXteaKey() const;
    virtual std::shared_ptr<::shared::TXteaHelper> getXteaHelper() const;
    virtual void setCharacterName(const QString& CharacterName);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(const QString& SessionKey);
    virtual QString getSessionKey() const;
    virtual void setEMail(const QString& EMail);
    virtual QString getEMail() const;
    virtual void setPassword(const QString& Password);
    virtual QString getPassword() const;
    virtual void setSessionKeyHash(const QString& SessionKeyHash);
    virtual QString getSessionKeyHash() const;
    virtual void setSecondaryLoginToken(const QString& SecondaryLoginToken);
    virtual QString getSecondaryLoginToken() const;
    virtual void setAssetsVersion(const QString& AssetsVersion);
    virtual QString getAssetsVersion() const;
    virtual bool isSecondaryLoginEnabled() const;
    virtual void enableSecondaryLogin();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    QString m_CharacterName;
    QString m_SessionKey;
    QString m_EMail;
    QString m_Password;
    QString m_SessionKeyHash;
    QString m_SecondaryLoginToken;
    QString m_AssetsVersion;
    bool m_IsSecondaryLoginEnabled = false;
};

} // namespace zarno::authentication
