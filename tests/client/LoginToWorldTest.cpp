#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationProcessController.h"
#include "worldlogin/TLoginProtocolMessageHandler.h"
#include "client/TGameClient.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "game/session/TGameserverGameSession.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "network/TGameserverDualConnection.h"
#include "client/RegisterQmlTypes.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "starterdata/TStarterResourceWriter.h"
#include "support/EventLoop.h"
#include "support/FakeLoginReply.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TLogCapture.h"
#include "support/TManualTickSource.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QString WorldName = QStringLiteral("Thornvale");
const QString CharacterName = QStringLiteral("Velmora Dunstan");
const QString SessionKey = QStringLiteral("sesame-of-velmora");
const QString Password = QStringLiteral("hunter-of-the-moors");
const QByteArray SecondConnectionToken = "token-of-thornvale";

// All assets are loaded as far as the login is concerned.
class TLoadedAssetManager : public zarno::assets::TAssetManager
{
public:
    TLoadedAssetManager()
        : zarno::assets::TAssetManager(QStringLiteral("c0ffee0000assets"), nullptr, nullptr)
    {
    }
    int state() const override { return COMPLETE; }
};

// The real client core without audio, asset files or launcher; sessions are the real live sessions.
class TLoginTestClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;

    void takeLoadedAssets() { m_pAssetManager = std::make_shared<TLoadedAssetManager>(); }

    // The lost-connection countdowns in the order the reactions made them: login wait, ping, reconnect.
    testsupport::TManualTickSource& reconnectTicks() const { return *m_Ticks.at(2); }

    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_pConnectingDialog;
    using TGameClient::m_pGameSessionDisconnectReactionController;
    using TGameClient::m_pGameWindowController;
    using TGameClient::showGameWindow;

protected:
    bool probeAudioDevice() override { return false; }
    std::function<std::shared_ptr<zarno::gamewindow::TWaitDialogTickSource>()>
    waitDialogTickSourceFactory() const override
    {
        return [this] {
            m_Ticks.push_back(std::make_shared<testsupport::TManualTickSource>());
            return m_Ticks.back();
        };
    }
    void startLoadingAssets() override { }
    bool isFirstStart() const override { return true; }
    bool startLauncherProcess(const QStringList&) override { return true; }

private:
    mutable std::vector<std::shared_ptr<testsupport::TManualTickSource>> m_Ticks;
};

testsupport::TFakeHttpResponse loginReply(const testsupport::TFakeGameServer& World)
{
    return testsupport::fakeLoginReply(
        SessionKey, true, WorldName, World, { testsupport::fakeLoginCharacter(CharacterName, 8) });
}

// The client core over the real login state machine and live sessions, a login service of our own and a world of
// the fake game server on both addresses.
class LoginToWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zarno::qmlcomponents::registerQmlTypes();
        ASSERT_TRUE(m_World.listen());
        ASSERT_TRUE(m_World.listenUnprotected());
        m_World.setPlaysSession(true);
        m_World.setExpectedFirstLine(WorldName.toLatin1());
        m_World.setSessionKey(SessionKey);
        m_World.setSecondaryLoginToken(SecondConnectionToken);

        ASSERT_TRUE(m_LoginService.listen());
        m_LoginService.setRoute("POST", QStringLiteral("/login"), loginReply(m_World));

        m_Base.writeFile(QStringLiteral("conf/config.ini"),
            QStringLiteral("[URLS]\nloginWebService=%1\n[NETWORK]\ngameServerRsaModulus=%2\n")
                .arg(m_LoginService.url(QStringLiteral("/login")).toString(),
                    testsupport::TFakeLoginDecoder::instance().modulusHex())
                .toUtf8());
        const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
        pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, true);
        // Another test of the program registers the staged resource file; this player has silenced its balancing
        // notice, so that a login goes straight to the selection.
        pOptions->setIntOption(
            zarno::config::EClientOption::emergencyDialogVersion, starterdata::TStarterResourceWriter::BalancingNoticeId);
        m_Window.resize(1024, 768);
        m_Window.show();
        m_pClient = std::make_unique<TLoginTestClient>(&m_Engine, m_Window.contentItem(), pHelper, pOptions,
            std::make_shared<zarno::config::TZarnoConfig>(pHelper));
        m_pClient->start(0);
        m_pClient->takeLoadedAssets();
        m_pClient->showGameWindow();
        m_pMachine = m_pClient->m_pAuthenticationProcessController;
        ASSERT_NE(m_pMachine, nullptr);
    }

    // The start screen asks for the login; the service lists one character, which Return on the list confirms.
    void logInAndChooseTheCharacter()
    {
        Q_EMIT m_pClient->m_pGameWindowController->loginRequested(QStringLiteral("velmora@example.org"), Password);
        const auto pSelection = m_pMachine->characterSelectionController();
        ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));
        QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(pSelection->dialogItem(), &Return);
    }

    // Runs the client's periodic step on the live session the queue made, until Condition holds or the patient wait
    // passed;
    // OnSessionMade sees the session first.
    std::shared_ptr<zarno::game::TGameserverGameSession> runSessionUntil(const std::function<bool()>& Condition,
        const std::function<void(zarno::game::TGameserverGameSession&)>& OnSessionMade = {})
    {
        QElapsedTimer Timer;
        Timer.start();
        std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
        while (Timer.elapsed() < testsupport::PatientWaitMs && !(pSession && Condition())) {
            if (!pSession) {
                pSession
                    = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
                if (pSession && OnSessionMade) {
                    OnSessionMade(*pSession);
                }
            } else {
                pSession->update();
            }
            testsupport::processEventsFor(5);
        }
        return pSession;
    }

    // Runs the client's periodic step on whichever session is primary until Condition holds or the patient wait passed.
    bool updateSessionUntil(const std::function<bool()>& Condition)
    {
        return testsupport::waitUntil([&] {
            if (const auto pSession = m_pClient->primaryGameSession()) {
                pSession->update();
            }
            return Condition();
        });
    }

    testsupport::TFakeGameServer m_World;
    testsupport::TFakeHttpServer m_LoginService;
    testsupport::TTemporaryBaseDirectory m_Base;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<TLoginTestClient> m_pClient;
    std::shared_ptr<zarno::authentication::TAuthenticationProcessController> m_pMachine;
};

} // namespace

// From the start screen's login to a session logged in on both connections: the client core, the login state
// machine, the login service and the game world of our fakes.
TEST_F(LoginToWorldTest, TheStartScreensLoginEndsInASessionLoggedInOnBothConnections)
{
    testsupport::TLogCapture Log;
    bool LoginSuccessful = false;
    ASSERT_NO_FATAL_FAILURE(logInAndChooseTheCharacter());
    const auto pSelection = m_pMachine->characterSelectionController();
    const auto pSession = runSessionUntil([&] { return LoginSuccessful && m_World.isLoggedIn(1); },
        [&](zarno::game::TGameserverGameSession& Session) {
            QObject::connect(
                &Session, &zarno::game::IGameSession::gameLoginSuccessful, [&] { LoginSuccessful = true; });
        });
    ASSERT_NE(pSession, nullptr) << "no live session was made";
    ASSERT_TRUE(m_World.isLoggedIn(1)) << "not logged in on the second connection";
    EXPECT_TRUE(LoginSuccessful);
    EXPECT_TRUE(pSession->loginProtocolMessageHandler()->isLoginSuccessful());

    ASSERT_EQ(m_World.logins().size(), 1u);
    const testsupport::TFakeLogin& Login = m_World.logins()[0];
    EXPECT_TRUE(Login.Valid);
    EXPECT_EQ(Login.SessionText, QByteArray("c0ffee0000assets"));
    EXPECT_EQ(Login.Texts, (std::vector<QByteArray> { SessionKey.toLatin1(), CharacterName.toLatin1() }));
    EXPECT_EQ(m_World.secondaryLogins().size(), 1u);
    // The client's one item-price store went to the session, set to the session's world.
    ASSERT_NE(pSession->getItemPriceStorage(), nullptr);
    EXPECT_EQ(pSession->getItemPriceStorage()->worldName(), WorldName);

    // The login is over: the machine finished and closed the selection, the title and crash report name the
    // character.
    EXPECT_FALSE(m_pMachine->isRunning());
    EXPECT_EQ(pSelection->dialogItem(), nullptr);
    EXPECT_NE(m_pClient->m_pConnectingDialog->dialogItem(), nullptr)
        << "the connecting dialog stays until the player's creature stands in the world";
    EXPECT_EQ(m_Window.contentItem()->property("windowTitleExtension").toString(), CharacterName);
    EXPECT_EQ(shared::TCrashHandler::instance().fields().value(QStringLiteral("Server")), WorldName);
    for (const QString& Secret : { Password, SessionKey, QString::fromLatin1(SecondConnectionToken) }) {
        EXPECT_FALSE(Log.contains(Secret)) << "a secret was logged";
    }
}

// Cancelling while the world has not answered the login: the session goes and the same account's characters are
// offered again, without a new login at the service.
TEST_F(LoginToWorldTest, CancellingTheConnectingDialogReturnsToTheCharacterSelectionWithTheAccountKept)
{
    m_World.setPlaysSession(false);
    ASSERT_NO_FATAL_FAILURE(logInAndChooseTheCharacter());
    const auto pSession = runSessionUntil([&] { return m_World.connectionCount() > 0; });
    ASSERT_NE(pSession, nullptr);
    const auto pSelection = m_pMachine->characterSelectionController();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() == nullptr; }))
        << "the connected session stops the login";
    auto& Connecting = *m_pClient->m_pConnectingDialog;
    ASSERT_NE(Connecting.dialogItem(), nullptr);
    const int LoginRequests = m_LoginService.requests().size();

    Connecting.onDialogKeyPressed(Qt::Key_Escape, Qt::NoModifier);

    EXPECT_EQ(Connecting.dialogItem(), nullptr);
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
    EXPECT_TRUE(pSession->dualConnection()->isClosed()) << "the cancelled session dialled on";
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));
    EXPECT_TRUE(m_pMachine->isAuthenticated());
    EXPECT_EQ(m_pMachine->getLoginCredentials().SessionKey, SessionKey);
    EXPECT_EQ(pSelection->characterList().size(), 1);
    EXPECT_EQ(m_LoginService.requests().size(), LoginRequests) << "no second login at the service";
    EXPECT_TRUE(m_Window.contentItem()->property("windowTitleExtension").toString().isEmpty());
    EXPECT_FALSE(shared::TCrashHandler::instance().fields().contains(QStringLiteral("ProtectedWorldAddress")));
}

// A world that refuses every connection: nine automatic attempts with their pauses (29 s of countdown, the test's
// to drive), then the failure box; the account's characters wait for the player behind it, whole, and its OK,
// given with the keyboard, shows them.
TEST_F(LoginToWorldTest, AWorldThatRefusesEveryAttemptEndsInTheFailureBoxWhoseOkShowsTheCharacterList)
{
    m_World.stopListening();
    m_World.stopListeningUnprotected();
    ASSERT_NO_FATAL_FAILURE(logInAndChooseTheCharacter());
    auto& Reaction = *m_pClient->m_pGameSessionDisconnectReactionController;
    const auto pSelection = m_pMachine->characterSelectionController();
    const int LoginRequests = m_LoginService.requests().size();
    for (int Attempt = 1; Attempt <= 9; ++Attempt) {
        SCOPED_TRACE(Attempt);
        ASSERT_TRUE(updateSessionUntil([&] { return m_pClient->reconnectTicks().isTicking(); }))
            << "no countdown after attempt " << Reaction.reconnectAttempts();
        EXPECT_EQ(Reaction.reconnectAttempts(), Attempt);
        // Nothing of the list runs under the countdown: no auto-close that would end the login 30 s in.
        EXPECT_EQ(pSelection->dialogItem(), nullptr);
        EXPECT_FALSE(pSelection->autoCloseTimer().isActive());
        EXPECT_TRUE(m_pMachine->isAuthenticated());
        m_pClient->reconnectTicks().fireAll();
    }
    auto* pBox = Reaction.connectionLostDialog();
    ASSERT_TRUE(updateSessionUntil(
        [&] { return pBox->dialogItem() != nullptr && m_pClient->primaryGameSession() == nullptr; }));
    EXPECT_EQ(pBox->dialogItem()->property("caption").toString(), "connection_failed_caption");
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
    EXPECT_EQ(pSelection->dialogItem(), nullptr);
    EXPECT_TRUE(m_pMachine->isAuthenticated());

    QTest::keyClick(&m_Window, Qt::Key_Return);

    EXPECT_EQ(pBox->dialogItem(), nullptr) << "the box did not take Return";
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));
    EXPECT_EQ(pSelection->characterList().size(), 1);
    EXPECT_TRUE(pSelection->autoCloseTimer().isActive());
    EXPECT_EQ(m_pMachine->getLoginCredentials().SessionKey, SessionKey);
    EXPECT_EQ(m_LoginService.requests().size(), LoginRequests) << "no second login at the service";
}

namespace {

// How the world answers the second character's login after a switch; the world then closes the connection, as a
// real one does after a refused or postponed login.
struct TSwitchAnswer
{
    const char* name;
    testsupport::TFakeGameServer::ELoginAnswer answer;
    const char* text;
};

class CharacterSwitchTest : public LoginToWorldTest, public ::testing::WithParamInterface<TSwitchAnswer>
{
};

} // namespace

// A character switch logs in once more; when that login is refused or has to wait, the disconnection that follows
// leaves the client at the error box or the countdown instead of logging in again and again.
TEST_P(CharacterSwitchTest, ASwitchWhoseLoginFailsOrWaitsLogsInExactlyOnceMore)
{
    const TSwitchAnswer& Case = GetParam();
    bool LoginSuccessful = false;
    ASSERT_NO_FATAL_FAILURE(logInAndChooseTheCharacter());
    const auto pFirst = runSessionUntil([&] { return LoginSuccessful && m_World.isLoggedIn(1); },
        [&](zarno::game::TGameserverGameSession& Session) {
            QObject::connect(
                &Session, &zarno::game::IGameSession::gameLoginSuccessful, [&] { LoginSuccessful = true; });
        });
    ASSERT_NE(pFirst, nullptr);
    ASSERT_EQ(m_World.logins().size(), 1u);

    m_World.setLoginAnswer(Case.answer, Case.text, 60);
    QObject::connect(&m_World, &testsupport::TFakeGameServer::loginAccepted, &m_World, [this] {
        QTimer::singleShot(0, &m_World, [this] {
            for (int Index = 0; Index < m_World.connectionCount(); ++Index) {
                m_World.connection(Index)->close();
            }
        });
    });
    auto& Reaction = *m_pClient->m_pGameSessionDisconnectReactionController;
    m_pClient->connectClientToGameserverWithExistingCredentials();
    ASSERT_TRUE(Reaction.isQuitRequested()) << "the switch did not ask the running character to leave";
    // The world lets the first character go.
    for (int Index = 0; Index < m_World.connectionCount(); ++Index) {
        m_World.connection(Index)->close();
    }
    runSessionUntil([&] {
        return m_pClient->primaryGameSession() != nullptr && m_pClient->primaryGameSession() != pFirst
            && m_World.logins().size() == 2;
    });
    const auto pSecond
        = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(pSecond, pFirst) << "the switch did not log the next character in";
    ASSERT_EQ(m_World.logins().size(), 2u);

    // The refused or postponed character goes; a further login would start within the next turns of the loop.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSecond->update();
        return m_pClient->primaryGameSession() != pSecond;
    })) << "the world's close did not end the second character's session";
    testsupport::processEventsFor(100);
    EXPECT_EQ(m_World.logins().size(), 2u) << "the switch logged in more than once more";
    EXPECT_FALSE(Reaction.isQuitRequested());
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
    EXPECT_EQ(m_pClient->m_pConnectingDialog->dialogItem(), nullptr);
    const bool Waits = Case.answer == testsupport::TFakeGameServer::ELoginAnswer::Wait;
    EXPECT_EQ(Reaction.loginWaitDialog()->dialogItem() != nullptr, Waits);
    EXPECT_EQ(Reaction.loginErrorDialog()->dialogItem() != nullptr, !Waits);
}

INSTANTIATE_TEST_SUITE_P(LoginToWorld, CharacterSwitchTest,
    ::testing::Values(TSwitchAnswer { "error", testsupport::TFakeGameServer::ELoginAnswer::Error,
                          "Aldric Venn is banished from Thornvale." },
        TSwitchAnswer { "wait", testsupport::TFakeGameServer::ELoginAnswer::Wait, "Thornvale is full." }),
    [](const ::testing::TestParamInfo<TSwitchAnswer>& Info) { return std::string(Info.param.name); });
