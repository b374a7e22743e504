#pragma once

#include "enumconversion/EConnectionType.h"
#include "protobuf/ProtocolForward.h"
#include "shared/TSeconds.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::authentication {

class TAuthenticationAndEncryptionInfo;

// Answers the game server's login challenge: with the full login (a fresh traffic key each time) until the server
// has offered the second connection, with the secondary login afterwards. Turns the server's login error, wait,
// advice, success and second-connection messages into signals and state.
class TLoginProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 ProtocolVersion = 1334;

    explicit TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo);
    ~TLoginProtocolMessageHandler() override;

    virtual void handleLoginChallenge(const zarno::protobuf::protocol::GameserverMessageLoginChallenge& Challenge,
        zarno::network::EConnectionType ConnectionType);
    virtual void handleGameserverMessage(
        std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pGameserverMessage);
    virtual void handleLoginErrorMessage(const zarno::protobuf::protocol::GameserverMessageLoginError& Message);
    virtual void handleLoginWaitMessage(const zarno::protobuf::protocol::GameserverMessageLoginWait& Message);
    virtual void handleLoginAdviceMessage(const zarno::protobuf::protocol::GameserverMessageLoginAdvice& Message);
    virtual void handleLoginSuccessMessage(const zarno::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleReadyForSecondaryConnectionMessage(
        const zarno::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& Message);
    virtual bool isLoginSuccessful() const;

    // The platform number the login carries: 6 macOS, 7 Linux, 5 anything else.
    static quint8 clientPlatformOf(int OperatingSystem);
    // "13.34" without its non-digits, the first four read as a number.
    static quint32 clientVersionNumber();
    // "13.34.14646".
    static QString clientVersionText();

Q_SIGNALS:
    void sendLoginMessage(zarno::protobuf::protocol::GameclientMessageLogin LoginMessage);
    void sendSecondaryLoginMessage(zarno::protobuf::protocol::GameclientMessageSecondaryLogin SecondaryLoginMessage);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

private:
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    quint8 m_ClientPlatform = 5;
    bool m_IsLoginSuccessful = false;
};

} // namespace zarno::authentication
