#include "worldlogin/TAuthenticationAndEncryptionInfo.h"
#include "worldlogin/TGameserverLoginProcessController.h"
#include "worldlogin/TLoginProtocolMessageHandler.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "shared/crypto/THashHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::authentication::TAuthenticationAndEncryptionInfo;
using zarno::authentication::TLoginProtocolMessageHandler;
using zarno::network::EConnectionType;
using namespace zarno::protobuf::protocol;

namespace {

struct TLoginAnswers
{
    explicit TLoginAnswers(TLoginProtocolMessageHandler& Handler)
    {
        QObject::connect(&Handler, &TLoginProtocolMessageHandler::sendLoginMessage,
            [this](const GameclientMessageLogin& Login) { Logins.push_back(Login); });
        QObject::connect(&Handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
            [this](const GameclientMessageSecondaryLogin& Login) { SecondaryLogins.push_back(Login); });
    }

    std::vector<GameclientMessageLogin> Logins;
    std::vector<GameclientMessageSecondaryLogin> SecondaryLogins;
};

GameserverMessageLoginChallenge challenge(quint32 Word, quint32 Byte)
{
    GameserverMessageLoginChallenge Challenge;
    Challenge.set_challenge_word(Word);
    Challenge.set_challenge_byte(Byte);
    return Challenge;
}

} // namespace

TEST(LoginProtocolMessageHandler, EachChallengeBeforeTheOfferGetsTheFullLoginWithAFreshKey)
{
    auto pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    pInfo->setCharacterName(QStringLiteral("Velmora Dunstan"));
    pInfo->setSessionKey(QStringLiteral("sesame-of-velmora"));
    pInfo->setAssetsVersion(QStringLiteral("c0ffee"));
    TLoginProtocolMessageHandler Handler(pInfo);
    TLoginAnswers Answers(Handler);

    Handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    Handler.handleLoginChallenge(challenge(0x5F3759DF, 0xA7), EConnectionType::Protected);
    EXPECT_FALSE(Handler.isLoginSuccessful()) << "a new login starts over";
    Handler.handleLoginChallenge(challenge(7, 8), EConnectionType::Unprotected);

    ASSERT_EQ(Answers.Logins.size(), 2u);
    EXPECT_TRUE(Answers.SecondaryLogins.empty());
    const GameclientMessageLogin& First = Answers.Logins[0];
    EXPECT_EQ(First.client_type(), CLIENT_TYPE_LINUX);
    EXPECT_EQ(First.protocol_version(), 1334u);
    EXPECT_EQ(First.client_version_number(), 1334u);
    EXPECT_EQ(First.client_version(), "13.34.14646");
    EXPECT_EQ(First.session_text(), "c0ffee");
    EXPECT_EQ(First.connection_type(), 0);
    EXPECT_EQ(First.encrypted_block().character_name(), "Velmora Dunstan");
    EXPECT_EQ(First.encrypted_block().session_credential(), "sesame-of-velmora");
    EXPECT_EQ(First.encrypted_block().challenge_timestamp(), 0x5F3759DFu);
    EXPECT_EQ(First.encrypted_block().challenge_random(), 0xA7u);
    EXPECT_EQ(First.encrypted_block().frame_cipher_key().size(), 16u);
    EXPECT_EQ(Answers.Logins[1].connection_type(), 1);
    EXPECT_NE(Answers.Logins[1].encrypted_block().frame_cipher_key(), First.encrypted_block().frame_cipher_key());
    EXPECT_EQ(pInfo->getXteaKey().toStdString(), Answers.Logins[1].encrypted_block().frame_cipher_key())
        << "the helper holds the key sent last";
}

TEST(LoginProtocolMessageHandler, AfterTheOfferEveryChallengeGetsTheSecondaryLogin)
{
    auto pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    pInfo->setSessionKeyHash(QStringLiteral("ABCDEF"));
    TLoginProtocolMessageHandler Handler(pInfo);
    TLoginAnswers Answers(Handler);
    int Offers = 0;
    QObject::connect(&Handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, [&Offers] { ++Offers; });

    GameserverMessageReadyForSecondaryConnection Offer;
    Offer.set_secondary_login_text("token-of-thornvale");
    Handler.handleReadyForSecondaryConnectionMessage(Offer);
    const QByteArray KeyBefore = pInfo->getXteaKey();

    // Through the envelope, as the queue hands it: one with metadata on the second connection, one without.
    auto pEnvelope = std::make_shared<GameserverMessage>();
    *pEnvelope->MutableExtension(GameserverMessageLoginChallenge::payload) = challenge(1, 2);
    pEnvelope->mutable_meta_data()->set_connection_type(CONNECTION_TYPE(1));
    Handler.handleGameserverMessage(pEnvelope);
    pEnvelope->clear_meta_data();
    Handler.handleGameserverMessage(pEnvelope);
    Handler.handleGameserverMessage(std::make_shared<GameserverMessage>());

    EXPECT_EQ(Offers, 1);
    EXPECT_TRUE(Answers.Logins.empty());
    ASSERT_EQ(Answers.SecondaryLogins.size(), 2u);
    EXPECT_EQ(Answers.SecondaryLogins[0].connection_type(), 1);
    EXPECT_EQ(Answers.SecondaryLogins[1].connection_type(), 0);
    EXPECT_EQ(Answers.SecondaryLogins[0].encrypted_block().session_credential_hash(), "ABCDEF");
    EXPECT_EQ(Answers.SecondaryLogins[0].encrypted_block().secondary_connection_token(), "token-of-thornvale");
    EXPECT_EQ(pInfo->getXteaKey(), KeyBefore) << "the secondary login keeps the session's key";
}

TEST(LoginProtocolMessageHandler, ServerRepliesBecomeSignals)
{
    TLoginProtocolMessageHandler Handler(std::make_shared<TAuthenticationAndEncryptionInfo>());
    std::vector<QString> Reports;
    QObject::connect(&Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage,
        [&Reports](const QString& Text) { Reports.push_back("error " + Text); });
    QObject::connect(&Handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage,
        [&Reports](const QString& Text) { Reports.push_back("advice " + Text); });
    QObject::connect(&Handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage,
        [&Reports](const QString& Text, shared::TSeconds Seconds) {
            Reports.push_back("wait " + Text + " " + QString::number(Seconds));
        });
    GameserverMessageLoginError Error;
    Error.set_error_message("Thornvale is full");
    GameserverMessageLoginAdvice Advice;
    Advice.set_advice_message("Mind the moors");
    GameserverMessageLoginWait Wait;
    Wait.set_wait_message("Queue");
    Wait.set_wait_seconds(4294967295u);
    Handler.handleLoginErrorMessage(Error);
    Handler.handleLoginAdviceMessage(Advice);
    Handler.handleLoginWaitMessage(Wait);
    EXPECT_EQ(Reports,
        (std::vector<QString> { "error Thornvale is full", "advice Mind the moors", "wait Queue 4294967295" }));
    EXPECT_FALSE(Handler.isLoginSuccessful());
    Handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    EXPECT_TRUE(Handler.isLoginSuccessful());
}

TEST(LoginProtocolMessageHandler, PlatformNumbers)
{
    const struct
    {
        int OperatingSystem;
        quint8 Platform;
    } Cases[] = { { 3, 7 }, { 2, 6 }, { 1, 5 }, { 0, 5 }, { 9, 5 } };
    for (const auto& Case : Cases) {
        EXPECT_EQ(TLoginProtocolMessageHandler::clientPlatformOf(Case.OperatingSystem), Case.Platform)
            << Case.OperatingSystem;
    }
}

TEST(GameserverLoginProcessController, SessionKeyHashIsUpperCaseSha1AlsoOfNothing)
{
    const shared::THashHelper Hash;
    using zarno::authentication::TGameserverLoginProcessController;
    EXPECT_EQ(TGameserverLoginProcessController::sessionKeyHash(Hash, QString()),
        QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    EXPECT_EQ(TGameserverLoginProcessController::sessionKeyHash(Hash, QStringLiteral("abc")),
        QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
}
