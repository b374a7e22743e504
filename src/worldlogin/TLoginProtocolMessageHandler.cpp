/*
 * Builds the client's answer to a login challenge and turns the server's other login messages into
 * signals or state. A challenge comes in through handleGameserverMessage(), which unpacks it, or
 * directly through handleLoginChallenge(). The session's authentication info supplies the texts
 * and also decides the kind of answer: full login until the second connection has been offered,
 * secondary login from then on. Messages are not sent here but emitted as signals, so a connected
 * slot has to put them on the wire.
 */
#include "worldlogin/TLoginProtocolMessageHandler.h"

#include "worldlogin/AuthenticationLogging.h"
#include "worldlogin/TAuthenticationAndEncryptionInfo.h"
#include "enumconversion/ConnectionTypeConversion.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "shared/BuildNumber.h"
#include "shared/crash/ClientIdentity.h"

#include <QRegularExpression>

namespace zarno::authentication {

using namespace zarno::protobuf::protocol;

namespace {

// The version number and the version text are both derived from this constant, which keeps them in
// step.
const QString LoginClientVersion = QStringLiteral("13.34");

} // namespace

// The platform number is worked out once here and reused for each full login.
TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo)
    : m_pAuthenticationAndEncryptionInfo(std::move(pAuthenticationInfo))
    , m_ClientPlatform(clientPlatformOf(::shared::currentOperatingSystem()))
{
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

quint8 TLoginProtocolMessageHandler::clientPlatformOf(int OperatingSystem)
{
    switch (OperatingSystem) {
    case 2:
        return 6;
    case 3:
        return 7;
    default:
        return 5;
    }
}

quint32 TLoginProtocolMessageHandler::clientVersionNumber()
{
    // Works on a copy, because remove() edits the string in place. "13.34" becomes "1334" and then
    // 1334; a longer "13.341" would become "13341" and be cut to 1334 as well.
    QString Digits = LoginClientVersion;
    Digits.remove(QRegularExpression(QStringLiteral("\\D+")));
    return Digits.left(4).toUInt();
}

QString TLoginProtocolMessageHandler::clientVersionText()
{
    return zarno::shared::appendBuildNumber(LoginClientVersion);
}

void TLoginProtocolMessageHandler::handleLoginChallenge(
    const GameserverMessageLoginChallenge& Challenge, zarno::network::EConnectionType ConnectionType)
{
    TAuthenticationAndEncryptionInfo& Info = *m_pAuthenticationAndEncryptionInfo;
    // The secondary login proves itself with the session key's hash and the server's token. It
    // makes no new XTEA key, so the one from the full login stays in force.
    if (Info.isSecondaryLoginEnabled()) {
        GameclientMessageSecondaryLogin Login;
        Login.set_connection_type(zarno::protocol::toProtobuf(ConnectionType));
        auto* pBlock = Login.mutable_encrypted_block();
        pBlock->set_session_credential_hash(Info.getSessionKeyHash().toStdString());
        pBlock->set_secondary_connection_token(Info.getSecondaryLoginToken().toStdString());
        Q_EMIT sendSecondaryLoginMessage(Login);
        // Leaves before the reset below, so a challenge on the second connection does not undo the
        // success of the first login.
        return;
    }

    // A new full login starts as not successful, whatever an earlier one reached, until the
    // server's success message arrives.
    m_IsLoginSuccessful = false;
    GameclientMessageLogin Login;
    Login.set_client_type(static_cast<EClientType>(m_ClientPlatform));
    Login.set_protocol_version(ProtocolVersion);
    Login.set_client_version_number(clientVersionNumber());
    Login.set_client_version(clientVersionText().toStdString());
    Login.set_session_text(Info.getAssetsVersion().toStdString());
    Login.set_connection_type(zarno::protocol::toProtobuf(ConnectionType));
    auto* pBlock = Login.mutable_encrypted_block();
    pBlock->set_character_name(Info.getCharacterName().toStdString());
    // Both challenge values go back to the server unchanged, inside the encrypted block.
    pBlock->set_challenge_timestamp(Challenge.challenge_word());
    pBlock->set_challenge_random(Challenge.challenge_byte());
    pBlock->set_session_credential(Info.getSessionKey().toStdString());
    // Must come before getXteaKey(): otherwise the message would carry the previous key while the
    // helper works with the new one.
    Info.regenerateXteaKey();
    pBlock->set_frame_cipher_key(Info.getXteaKey().toStdString());
    // Emitted first, so directly connected listeners hear of the challenge before the login is
    // handed over for sending.
    Q_EMIT gameLoginChallengeMessage();
    Q_EMIT sendLoginMessage(Login);
}

void TLoginProtocolMessageHandler::handleGameserverMessage(std::shared_ptr<GameserverMessage> pGameserverMessage)
{
    // Null pointers and messages without a login challenge are ignored; the other login messages
    // have handlers of their own.
    if (!pGameserverMessage || !pGameserverMessage->HasExtension(GameserverMessageLoginChallenge::payload)) {
        return;
    }
    const GameserverMessageLoginChallenge Challenge
        = pGameserverMessage->GetExtension(GameserverMessageLoginChallenge::payload);
    // The connection type is taken from the envelope, not from the challenge, and comes back in
    // the answer.
    handleLoginChallenge(Challenge, zarno::protocol::fromProtobuf(pGameserverMessage->meta_data().connection_type()));
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const GameserverMessageLoginError& Message)
{
    Q_EMIT gameLoginErrorMessage(QString::fromStdString(Message.error_message()));
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(const GameserverMessageLoginWait& Message)
{
    Q_EMIT gameLoginWaitMessage(
        QString::fromStdString(Message.wait_message()), static_cast<::shared::TSeconds>(Message.wait_seconds()));
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const GameserverMessageLoginAdvice& Message)
{
    Q_EMIT gameLoginAdviceMessage(QString::fromStdString(Message.advice_message()));
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess&)
{
    // The flag stays true until the next full login challenge clears it.
    m_IsLoginSuccessful = true;
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    const GameserverMessageReadyForSecondaryConnection& Message)
{
    // Flag and token are both stored before the signal, so a slot that opens the second connection
    // at once finds them ready. From here on handleLoginChallenge() answers with the secondary
    // login.
    m_pAuthenticationAndEncryptionInfo->enableSecondaryLogin();
    m_pAuthenticationAndEncryptionInfo->setSecondaryLoginToken(QString::fromStdString(Message.secondary_login_text()));
    qCInfo(lcAuthentication) << "Game server offers a second connection";
    Q_EMIT gameReadyForSecondaryConnection();
}

bool TLoginProtocolMessageHandler::isLoginSuccessful() const
{
    return m_IsLoginSuccessful;
}

} // namespace zarno::authentication

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TLoginProtocolMessageHandler.cpp"
