/*
 * Checks the list of session descriptions the client makes from an account and a character. A
 * regular character gets one live session; a tutorial character gets a replay of the first
 * catalogue recording in front of it, unless the catalogue offers none. The fixture writes a
 * config.ini, starts a client on it and fills in the login data; each test then sets the
 * catalogue, and the character's tutorial flag where needed, before it asks for the list. The
 * elements are held by their base type, so a dynamic_cast tells which kind stands at which place.
 */
#include "worldlogin/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

// The installation's tutorial catalogue as a test writes it.
class TCatalogueFileSystemHelper : public zarno::shared::TZarnoFileSystemHelper
{
public:
    using TZarnoFileSystemHelper::TZarnoFileSystemHelper;

    // Public, so that a test can swap the text on a running client. The default is valid JSON
    // without any recordings.
    QByteArray catalogue = "{}";
    // Text that is no JSON becomes a null document here, not an error, so the caller has to cope
    // with a catalogue that has no object in it.
    QJsonDocument readTutorialCatalog() const override { return QJsonDocument::fromJson(catalogue); }
};

// Takes no QML engine and no parent item, the two null arguments, since the descriptions are made
// without a game window. The using-declaration opens createGameSessionMetaInfos() to the tests.
class TDescriptionTestClient : public testsupport::TTestGameClient
{
public:
    TDescriptionTestClient(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
        : TTestGameClient(nullptr, nullptr, std::move(pHelper), std::make_shared<zarno::config::TClientOptions>(),
            std::move(pConfig))
    {
    }

    using TGameClient::createGameSessionMetaInfos;

protected:
    // Audio and assets are left out so that start() depends neither on the machine's sound device
    // nor on installed files.
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }
};

class SessionDescriptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Written before the configuration object is made from the same base directory. The
        // numbers all differ, so a field filled from the wrong key fails its check.
        m_Base.writeFile(QStringLiteral("conf/config.ini"),
            "[URLS]\ntutorialProgressWebService=https://tutorial.example/progress\n"
            "[GRAPHICS]\nmaximumNumberOfEffects=321\nmillisecondsForAmbientLightChange=777\n"
            "[CHAT]\nmaxChatBacklogLength=450\n"
            "[MOVEMENT]\nmaxMillisecondsToFinishCurrentMovementBeforeSendNext=120\n"
            "minPercentageOfCurrentMovementBeforeSendNext=0.75\n"
            "[DEBUG]\nsimulatedGameserverLag=15\nsimulatedGameclientLag=25\n");
        // One helper serves both the configuration and the client, and the fixture keeps it by its
        // own type to reach the catalogue.
        m_pHelper = std::make_shared<TCatalogueFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        m_pClient = std::make_unique<TDescriptionTestClient>(
            m_pHelper, std::make_shared<zarno::config::TZarnoConfig>(m_pHelper));
        m_pClient->start(0);

        // Each text is different, so two swapped fields in the login data cannot go unnoticed. The
        // tutorial flag is left alone here; tests that need it set it themselves.
        m_Account.EMail = "wren@mail.example";
        m_Account.Password = "correct horse";
        m_Account.TwoFactorToken = "123456";
        m_Account.EMailCode = "AB12";
        m_Account.StayLoggedIn = true;
        m_Account.SessionKey = "session-key-7";
        m_Character.CharacterName = "Aldric Venn";
        m_Character.ProtectedAddress = "protected.world.example";
        m_Character.UnprotectedAddress = "world.example";
        m_Character.UnprotectedPort = 7171;
        m_Character.ProtectedPort = 7172;
        m_Character.WorldName = "Ferrow";
        m_Character.IsMale = true;
    }

    // Base values every description takes from config.ini.
    static void expectConfiguredBase(const zarno::game::TGameSessionMetaInfo& MetaInfo)
    {
        EXPECT_EQ(MetaInfo.MaximumNumberOfEffects, 321);
        EXPECT_EQ(MetaInfo.AmbientLightChangeDuration, 777);
        EXPECT_EQ(MetaInfo.MaximumChatBacklogLength, 450);
        // A fatal assertion leaves only this function. Callers therefore wrap the call in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with a description already found wanting.
        ASSERT_NE(MetaInfo.pProtocolMessageQueueConfiguration, nullptr);
        EXPECT_EQ(MetaInfo.pProtocolMessageQueueConfiguration->simulatedGameserverLag.count(), 15);
        EXPECT_EQ(MetaInfo.pProtocolMessageQueueConfiguration->simulatedGameclientLag.count(), 25);
    }

    // Declared first and so destroyed last: the directory outlasts the client that works in it.
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<TCatalogueFileSystemHelper> m_pHelper;
    std::unique_ptr<TDescriptionTestClient> m_pClient;
    zarno::authentication::TLoginCredentials m_Account;
    zarno::authentication::TCharacterLoginData m_Character;
};

TEST_F(SessionDescriptionTest, ARegularCharacterGetsOneLiveSessionWithItsLoginAndTheConfiguredMovement)
{
    // There is a recording to replay, yet the character is no tutorial character: the flag
    // decides, and the catalogue alone adds no session.
    m_pHelper->catalogue = R"({"sessiondumps": [{"url": "https://replays.example/tutorial.dump"}]})";

    const auto MetaInfos = m_pClient->createGameSessionMetaInfos(m_Account, m_Character);

    ASSERT_EQ(MetaInfos.size(), 1u);
    const auto* pLive = dynamic_cast<const zarno::game::TGameserverGameSessionMetaInfo*>(MetaInfos[0].get());
    ASSERT_NE(pLive, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectConfiguredBase(*pLive));
    // 120 and 0.75 come from the MOVEMENT section of config.ini; the replay in the next test gets
    // 0 and 1.0 under the same file.
    EXPECT_EQ(pLive->pPlayerMovementConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext, 120);
    EXPECT_DOUBLE_EQ(pLive->pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext, 0.75);
    const auto& Login = pLive->LoginRequestData;
    EXPECT_EQ(Login.EMail, "wren@mail.example");
    EXPECT_EQ(Login.Password, "correct horse");
    EXPECT_EQ(Login.TwoFactorToken, "123456");
    EXPECT_EQ(Login.EMailCode, "AB12");
    EXPECT_TRUE(Login.StayLoggedIn);
    EXPECT_EQ(Login.SessionKey, "session-key-7");
    EXPECT_EQ(Login.CharacterLoginData.CharacterName, "Aldric Venn");
    EXPECT_EQ(Login.CharacterLoginData.ProtectedAddress, "protected.world.example");
    EXPECT_EQ(Login.CharacterLoginData.UnprotectedAddress, "world.example");
    EXPECT_EQ(Login.CharacterLoginData.UnprotectedPort, 7171);
    EXPECT_EQ(Login.CharacterLoginData.ProtectedPort, 7172);
    EXPECT_EQ(Login.CharacterLoginData.WorldName, "Ferrow");
    EXPECT_TRUE(Login.CharacterLoginData.IsMale);
    // The hash the asset manager was made with (empty in this installation without an asset list).
    EXPECT_EQ(Login.AssetsVersion, m_pHelper->getAssetsJsonHash());
}

TEST_F(SessionDescriptionTest, ATutorialCharacterReplaysTheFirstCatalogueRecordingBeforeItsWorld)
{
    m_Character.Tutorial = true;
    // Two recordings, of which only the first may be used. It carries each optional field, so
    // size, duration and hints can be followed into the description.
    m_pHelper->catalogue = R"({"sessiondumps": [
        {"url": "https://replays.example/first.dump", "filesize": 2048, "durationMilliseconds": 60000,
         "hints": "https://replays.example/first-hints.json"},
        {"url": "https://replays.example/second.dump"}]})";
    // Begins after the fixture's start(), so the search for secrets at the end covers what is
    // logged while the descriptions are made.
    testsupport::TLogCapture Log;

    const auto MetaInfos = m_pClient->createGameSessionMetaInfos(m_Account, m_Character);

    ASSERT_EQ(MetaInfos.size(), 2u);
    const auto* pTutorial
        = dynamic_cast<const zarno::game::TTutorialSessiondumpGameSessionMetaInfo*>(MetaInfos[0].get());
    ASSERT_NE(pTutorial, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectConfiguredBase(*pTutorial));
    // The replay walks by the defaults whatever the configuration says.
    EXPECT_EQ(pTutorial->pPlayerMovementConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext, 0);
    EXPECT_DOUBLE_EQ(pTutorial->pPlayerMovementConfiguration->MinPercentageOfCurrentMovementBeforeSendNext, 1.0);
    const auto& Description = pTutorial->SessiondumpDescription;
    EXPECT_EQ(Description.Url, QUrl("https://replays.example/first.dump"));
    EXPECT_EQ(Description.HintsUrl, QUrl("https://replays.example/first-hints.json"));
    EXPECT_EQ(Description.FileSize, 2048);
    EXPECT_EQ(Description.DurationMilliseconds, 60000);
    EXPECT_EQ(Description.Mode, 1);
    EXPECT_EQ(pTutorial->CharacterName, "Aldric Venn");
    EXPECT_TRUE(pTutorial->IsMale);
    EXPECT_EQ(pTutorial->TutorialProgressUrl, QUrl("https://tutorial.example/progress"));
    // The progress service learns which run of the client reports, never the account's session key.
    EXPECT_FALSE(pTutorial->ClientSessionId.isEmpty());
    EXPECT_FALSE(pTutorial->ClientSessionId.contains("session-key-7"));
    // A second list from the same client must carry the same id: it belongs to the run of the
    // client, not to the single description.
    const auto Again = m_pClient->createGameSessionMetaInfos(m_Account, m_Character);
    // The cast to a reference throws if the first element is of another kind, so no null pointer
    // can be followed here.
    EXPECT_EQ(dynamic_cast<const zarno::game::TTutorialSessiondumpGameSessionMetaInfo&>(*Again[0]).ClientSessionId,
        pTutorial->ClientSessionId);
    EXPECT_FALSE(pTutorial->Final);

    // The live session stands second, behind the replay, and keeps the configured movement
    // although the replay before it does not.
    const auto* pLive = dynamic_cast<const zarno::game::TGameserverGameSessionMetaInfo*>(MetaInfos[1].get());
    ASSERT_NE(pLive, nullptr);
    EXPECT_EQ(pLive->pPlayerMovementConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext, 120);
    // The flag is passed on to the world's login as well; the replay does not use it up.
    EXPECT_TRUE(pLive->LoginRequestData.CharacterLoginData.Tutorial);
    // The secrets of the account stay out of the log.
    for (const char* Secret : { "correct horse", "123456", "AB12", "session-key-7" }) {
        EXPECT_FALSE(Log.messages().join("\n").contains(QString::fromLatin1(Secret))) << Secret;
    }
}

TEST_F(SessionDescriptionTest, ATutorialCharacterWithoutCatalogueRecordingsGoesToItsWorldAtOnce)
{
    m_Character.Tutorial = true;
    // Three ways to have no recording: no list at all, an empty list, and text that parses to a
    // null document. None may give an empty result or a replay without an address; the character
    // still gets its one live session.
    for (const char* Catalogue : { "{}", R"({"sessiondumps": []})", "not json" }) {
        // Names the catalogue in any failure below, since the three rounds share the same lines.
        SCOPED_TRACE(Catalogue);
        m_pHelper->catalogue = Catalogue;

        const auto MetaInfos = m_pClient->createGameSessionMetaInfos(m_Account, m_Character);

        ASSERT_EQ(MetaInfos.size(), 1u);
        EXPECT_NE(dynamic_cast<const zarno::game::TGameserverGameSessionMetaInfo*>(MetaInfos[0].get()), nullptr);
    }
}

} // namespace
