#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "client/TGameClient.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "game/TGameserverGameSession.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TMessageDialogController.h"
#include "qmlcomponents/RegisterQmlTypes.h"
#include "shared/TCrashHandler.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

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
class TLoginTestClient : public zarno::client::TGameClient
{
public:
    TLoginTestClient(QQmlEngine* pEngine, QQuickItem* pPlaceholder,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper,
        std::shared_ptr<zarno::config::TClientOptions> pOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
        : TGameClient(pEngine, pPlaceholder, std::move(pHelper), std::move(pOptions), std::move(pConfig), nullptr)
    {
    }
    ~TLoginTestClient() override
    {
        changePrimaryGameSession(nullptr);
        m_pAssetAsyncLoader.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void takeLoadedAssets() { m_pAssetManager = std::make_shared<TLoadedAssetManager>(); }

    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_pConnectingDialog;
    using TGameClient::m_pGameWindowController;
    using TGameClient::showGameWindow;

protected:
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }
    bool isFirstStart() const override { return true; }
    bool startLauncherProcess(const QStringList&) override { return true; }
};

QByteArray loginReply(const testsupport::TFakeGameServer& World)
{
    return QStringLiteral(R"({"session": {"sessionkey": "%1", "ispremium": true},
        "playdata": {"worlds": [{"id": 1, "name": "%2", "externaladdressprotected": "127.0.0.1",
          "externaladdressunprotected": "127.0.0.1", "externalportprotected": %3, "externalportunprotected": %4,
          "previewstate": 0, "location": "EUR", "pvptype": 0}],
        "characters": [{"name": "%5", "worldid": 1, "level": 8}]}})")
        .arg(SessionKey, WorldName)
        .arg(World.port())
        .arg(QUrl(World.unprotectedUrl()).port())
        .arg(CharacterName)
        .toUtf8();
}

} // namespace

// From the start screen's login to a session logged in on both connections: the client core, the login state
// machine, the login service and the game world of our fakes.
TEST(LoginToWorld, TheStartScreensLoginEndsInASessionLoggedInOnBothConnections)
{
    zarno::qmlcomponents::registerQmlTypes();
    testsupport::TFakeGameServer World;
    ASSERT_TRUE(World.listen());
    ASSERT_TRUE(World.listenUnprotected());
    World.setPlaysSession(true);
    World.setExpectedFirstLine(WorldName.toLatin1());
    World.setSessionKey(SessionKey);
    World.setSecondaryLoginToken(SecondConnectionToken);

    testsupport::TFakeHttpServer LoginService;
    ASSERT_TRUE(LoginService.listen());
    testsupport::TFakeHttpResponse Reply;
    Reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    Reply.body = loginReply(World);
    LoginService.setRoute("POST", QStringLiteral("/login"), Reply);

    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile(QStringLiteral("conf/config.ini"),
        QStringLiteral("[URLS]\nloginWebService=%1\n[NETWORK]\ngameServerRsaModulus=%2\n")
            .arg(LoginService.url(QStringLiteral("/login")).toString(),
                testsupport::TFakeLoginDecoder::instance().modulusHex())
            .toUtf8());
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
    pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, true);
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(1024, 768);
    Window.show();
    TLoginTestClient Client(
        &Engine, Window.contentItem(), pHelper, pOptions, std::make_shared<zarno::config::TZarnoConfig>(pHelper));
    Client.start(0);
    Client.takeLoadedAssets();
    Client.showGameWindow();
    auto pMachine = Client.m_pAuthenticationProcessController;
    ASSERT_NE(pMachine, nullptr);
    testsupport::TLogCapture Log;

    // The start screen asks for the login; the service lists one character.
    Q_EMIT Client.m_pGameWindowController->loginRequested(QStringLiteral("velmora@example.org"), Password);
    const auto pSelection = pMachine->characterSelectionController();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }));

    // Return on the list confirms the character.
    QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(pSelection->dialogItem(), &Return);

    // The queue makes the live session; the client's periodic step is ours to run here.
    QElapsedTimer Timer;
    Timer.start();
    std::shared_ptr<zarno::game::TGameserverGameSession> pSession;
    bool LoginSuccessful = false;
    while (Timer.elapsed() < 10000 && !(LoginSuccessful && World.isLoggedIn(1))) {
        if (!pSession) {
            pSession = std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(Client.primaryGameSession());
            if (pSession) {
                QObject::connect(
                    pSession.get(), &zarno::game::IGameSession::gameLoginSuccessful, [&] { LoginSuccessful = true; });
            }
        } else {
            pSession->update();
        }
        testsupport::processEventsFor(5);
    }
    ASSERT_NE(pSession, nullptr) << "no live session was made";
    ASSERT_TRUE(World.isLoggedIn(1)) << "not logged in on the second connection";
    EXPECT_TRUE(LoginSuccessful);
    EXPECT_TRUE(pSession->loginProtocolMessageHandler()->isLoginSuccessful());

    ASSERT_EQ(World.logins().size(), 1u);
    const testsupport::TFakeLogin& Login = World.logins()[0];
    EXPECT_TRUE(Login.Valid);
    EXPECT_EQ(Login.SessionText, QByteArray("c0ffee0000assets"));
    EXPECT_EQ(Login.Texts, (std::vector<QByteArray> { SessionKey.toLatin1(), CharacterName.toLatin1() }));
    EXPECT_EQ(World.secondaryLogins().size(), 1u);

    // The login is over: the machine finished and closed the selection, the title and crash report name the
    // character.
    EXPECT_FALSE(pMachine->isRunning());
    EXPECT_EQ(pSelection->dialogItem(), nullptr);
    EXPECT_NE(Client.m_pConnectingDialog->dialogItem(), nullptr)
        << "the connecting dialog stays until the player's creature stands in the world";
    EXPECT_EQ(Window.contentItem()->property("windowTitleExtension").toString(), CharacterName);
    EXPECT_EQ(shared::TCrashHandler::instance().fields().value(QStringLiteral("Server")), WorldName);
    for (const QString& Secret : { Password, SessionKey, QString::fromLatin1(SecondConnectionToken) }) {
        EXPECT_FALSE(Log.contains(Secret)) << "a secret was logged";
    }
}
