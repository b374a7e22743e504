/*
 * Turns a login request into a connection attempt and passes on what becomes of it.
 * connectToGameserver() builds both endpoint URLs, records them for crash reports, keeps a copy of
 * the request, fills the session's login texts and only then asks the connection pair to connect.
 * From there the pair's signals drive the code: connect, error and disconnect are passed on as
 * this object's own signals, while the secondary connection is only logged. The hash helper and
 * the connection pair are shared with other owners through shared pointers.
 */
#include "worldlogin/TGameserverLoginProcessController.h"

#include "worldlogin/AuthenticationLogging.h"
#include "worldlogin/TAuthenticationAndEncryptionInfo.h"
#include "worldlogin/TGameserverLoginRequestData.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverDualConnection.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/crypto/THashHelper.h"

namespace zarno::authentication {

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<zarno::network::TGameserverDualConnection> pDualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationAndEncryptionInfo,
    std::shared_ptr<::shared::THashHelper> pHashHelper)
    : m_pDualConnection(std::move(pDualConnection))
    , m_pAuthenticationAndEncryptionInfo(std::move(pAuthenticationAndEncryptionInfo))
    , m_pHashHelper(std::move(pHashHelper))
{
    using zarno::network::TGameserverDualConnection;
    // The constructor dereferences none of its pointers itself, but connect() needs a live sender,
    // so the connection pair must not be null. Qt drops these connections when either object is
    // destroyed.
    connect(m_pDualConnection.get(), &TGameserverDualConnection::connected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::secondaryConnected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    // Signal to signal: the error text goes out unchanged, without a slot or a log line here.
    connect(m_pDualConnection.get(), &TGameserverDualConnection::error, this,
        &TGameserverLoginProcessController::connectionError);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::disconnected, this,
        &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

QString TGameserverLoginProcessController::gameserverUrl(const QString& Host, qint32 Port)
{
    return QStringLiteral("tcp://%1:%2").arg(Host).arg(Port);
}

QString TGameserverLoginProcessController::sessionKeyHash(
    const ::shared::THashHelper& HashHelper, const QString& SessionKey)
{
    // SHA-1 yields 20 bytes and toHex() two lower-case digits for each, hence 40 characters, which
    // toUpper() then raises.
    return QString::fromLatin1(HashHelper.sha1(SessionKey.toLatin1()).toHex().toUpper());
}

void TGameserverLoginProcessController::connectToGameserver(const TGameserverLoginRequestData& LoginRequestData)
{
    const TCharacterLoginData& Character = LoginRequestData.CharacterLoginData;
    const QString ProtectedUrl = gameserverUrl(Character.ProtectedAddress, Character.ProtectedPort);
    const QString UnprotectedUrl = gameserverUrl(Character.UnprotectedAddress, Character.UnprotectedPort);
    auto& CrashFields = ::shared::TCrashHandler::instance().fields();
    // Set before the connection attempt, so that a crash report written during it can already name
    // both endpoints.
    CrashFields.set(QStringLiteral("ProtectedWorldAddress"), ProtectedUrl);
    CrashFields.set(QStringLiteral("UnprotectedWorldAddress"), UnprotectedUrl);
    // Keeps its own copy, because worldName() needs the world after the caller's reference is
    // gone. A second call replaces it.
    m_pLoginRequestData = std::make_shared<TGameserverLoginRequestData>(LoginRequestData);

    // The character's name came from the login service: only its length goes into the log.
    qCInfo(lcAuthentication).noquote() << "Request connection to gameserver " + ProtectedUrl
            + " (unprotected: " + UnprotectedUrl + ")" + " requested (character name of "
                                       << Character.CharacterName.size() << "characters)";

    TAuthenticationAndEncryptionInfo& Info = *m_pAuthenticationAndEncryptionInfo;
    // The texts must be in place before the connection starts, since the login message is built
    // from them once the server sends its challenge. The XTEA key is not set here; it is made when
    // the challenge is answered.
    Info.setCharacterName(Character.CharacterName);
    Info.setSessionKey(LoginRequestData.SessionKey);
    Info.setEMail(LoginRequestData.EMail);
    Info.setPassword(LoginRequestData.Password);
    // The secondary login carries this hash in place of the session key itself.
    Info.setSessionKeyHash(sessionKeyHash(*m_pHashHelper, LoginRequestData.SessionKey));
    Info.setAssetsVersion(LoginRequestData.AssetsVersion);

    m_pDualConnection->connectToGameserver(
        std::make_shared<zarno::network::TDualConnectionUrlInfo>(QUrl(ProtectedUrl), QUrl(UnprotectedUrl)),
        Character.WorldName);
}

QString TGameserverLoginProcessController::worldName() const
{
    // Before the first connectToGameserver() there is no request, and the name is empty.
    return m_pLoginRequestData ? m_pLoginRequestData->CharacterLoginData.WorldName : QString();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(QUrl Url)
{
    // As with the character's name, only the length of the world's name is logged.
    qCInfo(lcAuthentication).noquote() << "Connected to gameserver " + Url.toString() << "(world name of"
                                       << worldName().size() << "characters)";
    Q_EMIT connected();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(QUrl Url)
{
    qCInfo(lcAuthentication).noquote() << "Backup connection to gameserver " + Url.toString() << "(world name of"
                                       << worldName().size() << "characters) established";
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qCInfo(lcAuthentication) << "Disconnected from gameserver";
    Q_EMIT disconnected();
}

} // namespace zarno::authentication
