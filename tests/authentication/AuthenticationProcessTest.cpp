#include "ClientStageDir.h"
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/session/TGameSessionBase.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gameactions/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "gameactions/actions/features/TGameActionRefreshCompendiumNews.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "news/TNewsStorage.h"
#include "client/RegisterQmlTypes.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTimeZone>

using zarno::authentication::TAuthenticationProcessController;
using zarno::config::EClientOption;
using zarno::gamewindow::TMessageDialogController;

namespace {

// An asset manager that reports the loading phase the test sets.
class TPhaseAssetManager : public zarno::assets::TAssetManager
{
public:
    TPhaseAssetManager()
        : zarno::assets::TAssetManager(QStringLiteral("assets-version"), nullptr, nullptr)
    {
    }
    int state() const override { return Phase; }
    int Phase = COMPLETE;
};

// A game session that was never connected: enough to stand for "a game is running".
class TIdleGameSession : public zarno::game::TGameSessionBase
{
public:
    explicit TIdleGameSession(std::shared_ptr<::shared::IClockService> pClock)
        : zarno::game::TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, std::move(pClock),
            nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void start() override { }
    void stop() override { }
    void update() override { }
};

testsupport::TFakeHttpResponse loginServiceReply(const QByteArray& Body, int Status = 200)
{
    testsupport::TFakeHttpResponse Reply;
    Reply.status = Status;
    Reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    Reply.body = Body;
    return Reply;
}

const QByteArray OneWorld = R"("worlds": [{"id": 1, "name": "Thornvale", "externaladdressprotected": "a",
    "externaladdressunprotected": "b", "externalportprotected": 1000, "externalportunprotected": 2000,
    "previewstate": 0, "location": "EUR", "pvptype": 0}])";

QByteArray successReply(
    const QByteArray& Characters, const QByteArray& Extra = QByteArray(), const QByteArray& SessionExtra = QByteArray())
{
    return R"({"session": {"sessionkey": "sesame-of-velmora", "ispremium": true, "premiumuntil": 0,
        "fpstracking": true)"
        + SessionExtra + R"(}, "playdata": {)" + OneWorld + R"(, "characters": )" + Characters + "}" + Extra + "}";
}

const QByteArray TwoCharacters = R"([{"name": "Velmora", "worldid": 1, "level": 8},
    {"name": "Dunstan", "worldid": 1, "level": 20}])";
const QByteArray OneTutorialCharacter = R"([{"name": "Velmora", "worldid": 1, "tutorial": true}])";

// The login of a test: a login service on 127.0.0.1 whose replies are queued per request type, and the state
// machine with everything it drives, its dialogs shown in an off-screen window.
// The QML types, registered once.
struct TQmlSetUp
{
    TQmlSetUp()
    {
        static const bool Ready = [] {
            zarno::qmlcomponents::registerQmlTypes();
            return true;
        }();
        Q_UNUSED(Ready);
    }
};

// The resource file the build stages, with the balancing notice the client reads after a login.
const QString StagedResourceFile = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");

struct TLoginFlow
{
    enum ENotice { NoNotice, StagedNotice };

    // NoNotice points the login at a notice document that does not exist; StagedNotice leaves it reading the one
    // of the staged resource file.
    explicit TLoginFlow(ENotice Notice = NoNotice)
        : UsesStagedNotice(Notice == StagedNotice)
    {
        if (UsesStagedNotice) {
            EXPECT_TRUE(QResource::registerResource(StagedResourceFile)) << "the staged resource file is missing";
        }
        EXPECT_TRUE(Server.listen());
        Server.setRouteHandler("POST", QStringLiteral("/login"), [this](const testsupport::TFakeHttpRequest& Request) {
            const QString Type
                = QJsonDocument::fromJson(Request.body).object().value(QStringLiteral("type")).toString();
            std::vector<testsupport::TFakeHttpResponse>& Replies
                = Type == QLatin1String("emailcoderequest") ? EMailCodeReplies : LoginReplies;
            if (Replies.empty()) {
                return loginServiceReply(R"({"errorCode": 3, "errorMessage": "no reply scripted"})");
            }
            testsupport::TFakeHttpResponse Reply = Replies.front();
            Replies.erase(Replies.begin());
            return Reply;
        });
        Window.resize(800, 600);
        Window.show();
        pOptions = std::make_shared<zarno::config::TClientOptions>();
        pClock = std::make_shared<testsupport::TManualClock>();
        pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(pClock);
        pNews = std::make_shared<zarno::news::TNewsStorage>(pClock);
        pAssets = std::make_shared<TPhaseAssetManager>();
        pSelection = std::make_shared<zarno::gamewindow::TCharacterSelectionController>(
            &Engine, Window.contentItem(), pOptions);
        pUploader = std::make_shared<zarno::authentication::TLoginRequestUploader>(Server.url("/login"),
            std::make_shared<zarno::authentication::TAuthenticationJsonDocumentHelper>(),
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), pClock, pOptions);
        if (!UsesStagedNotice) {
            pUploader->setEmergencyNoticeDocumentPath(QStringLiteral("/nonexistent/notice.json"));
        }
        pMachine = std::make_unique<TAuthenticationProcessController>(
            &Engine, Window.contentItem(), nullptr, pOptions, pPremium, pNews, pSelection, pUploader, pAssets);
        pMachine->setCurrentTimeSource([this] { return Now; });
        pMachine->duePaymentDialog().setCurrentTimeSource([this] { return Now; });
        QObject::connect(pMachine.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin,
            [this] { ++GameserverLoginRequests; });
        QObject::connect(pMachine.get(), &TAuthenticationProcessController::abort, [this] { ++Aborts; });
    }

    ~TLoginFlow()
    {
        pMachine.reset();
        testsupport::processEventsFor(0);
        if (UsesStagedNotice) {
            QResource::unregisterResource(StagedResourceFile);
        }
    }

    void scriptLogin(const QByteArray& Body, int Status = 200)
    {
        LoginReplies.push_back(loginServiceReply(Body, Status));
    }

    // Starts a login and runs the event loop until the service has answered it and the machine has moved on.
    void loginAndWait(int ExpectedRequests = 1)
    {
        pMachine->loginWithCredentials(QStringLiteral("velmora@example.org"), QStringLiteral("hunter-of-moors"));
        ASSERT_NO_FATAL_FAILURE(waitForServiceAnswer(ExpectedRequests));
    }

    void waitForServiceAnswer(int ExpectedRequests)
    {
        ASSERT_TRUE(Server.waitForRequests(ExpectedRequests));
        testsupport::waitUntil([this] { return messageText() != QLatin1String("loginwait_text"); });
        testsupport::processEventsFor(20);
    }

    static bool isShown(const zarno::gamewindow::TDialogControllerBase& Dialog)
    {
        return Dialog.dialogItem() != nullptr && Dialog.dialogItem()->isVisible();
    }

    QString messageText() const
    {
        QQuickItem* pItem = pMachine->messageDialog().dialogItem();
        return pItem != nullptr ? pItem->property("message").toString() : QString();
    }

    QJsonObject request(int Index) const { return QJsonDocument::fromJson(Server.requests()[Index].body).object(); }

    bool UsesStagedNotice;
    TQmlSetUp QmlSetUp;
    testsupport::TFakeHttpServer Server;
    std::vector<testsupport::TFakeHttpResponse> LoginReplies;
    std::vector<testsupport::TFakeHttpResponse> EMailCodeReplies;
    QQuickWindow Window;
    QQmlEngine Engine;
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    std::shared_ptr<testsupport::TManualClock> pClock;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremium;
    std::shared_ptr<zarno::news::TNewsStorage> pNews;
    std::shared_ptr<TPhaseAssetManager> pAssets;
    std::shared_ptr<zarno::gamewindow::TCharacterSelectionController> pSelection;
    std::shared_ptr<zarno::authentication::TLoginRequestUploader> pUploader;
    std::unique_ptr<TAuthenticationProcessController> pMachine;
    quint32 Now = 1800000000;
    int GameserverLoginRequests = 0;
    int Aborts = 0;
};

bool isShown(const zarno::gamewindow::TDialogControllerBase& Dialog)
{
    return TLoginFlow::isShown(Dialog);
}

TEST(AuthenticationProcess, FailedLoginsShowTheServicesTextAsPlainTextOrOurOwnForABrokenReply)
{
    struct TCase
    {
        const char* Name;
        QByteArray Body;
        int Status;
        QString ExpectedText;
    };
    const TCase Cases[] = {
        { "service error", R"({"errorCode": 3, "errorMessage": "<b>Wrong</b> e-mail or password."})", 200,
            QStringLiteral("<b>Wrong</b> e-mail or password.") },
        { "not JSON", "<html>maintenance</html>", 200, QStringLiteral("login_failed_error_message") },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TLoginFlow Flow;
        Flow.scriptLogin(Case.Body, Case.Status);
        ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
        ASSERT_TRUE(testsupport::waitUntil([&] { return Flow.messageText() != QLatin1String("loginwait_text"); }));
        EXPECT_EQ(Flow.messageText(), Case.ExpectedText);
        EXPECT_EQ(Flow.pMachine->messageDialog().messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);

        // OK ends the attempt: without a game session the account is forgotten.
        Flow.pMachine->messageDialog().onDialogButtonClicked(0, false);
        testsupport::processEventsFor(10);
        EXPECT_EQ(Flow.Aborts, 1);
        EXPECT_FALSE(Flow.pMachine->isRunning());
        EXPECT_TRUE(Flow.pMachine->getLoginCredentials().Password.isEmpty());
    }
}

TEST(AuthenticationProcess, AServerErrorStatusShowsTheNetworkLayersText)
{
    TLoginFlow Flow;
    Flow.scriptLogin(R"({"errorCode": 0})", 500);
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Flow.messageText() != QLatin1String("loginwait_text"); }));
    EXPECT_FALSE(Flow.messageText().isEmpty());
    EXPECT_NE(Flow.messageText(), QStringLiteral("login_failed_error_message"));
}

TEST(AuthenticationProcess, ATokenIsAskedForAndSentWithTheNextRequestAndAnEmptyTokenAborts)
{
    TLoginFlow Flow;
    Flow.scriptLogin(R"({"errorCode": 6, "errorMessage": "token needed"})");
    Flow.scriptLogin(successReply(TwoCharacters));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    auto& TokenDialog = Flow.pMachine->twoFactorTokenDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(TokenDialog); }));
    EXPECT_EQ(TokenDialog.maxInputLength(), 8);
    EXPECT_FALSE(Flow.request(0).contains(QStringLiteral("token")));

    // Typed into the dialog's own field and confirmed with Return, as a player does.
    QQuickItem* pField = TokenDialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("input"));
    ASSERT_NE(pField, nullptr);
    for (const QChar Digit : QStringLiteral("271828")) {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Digit));
        QCoreApplication::sendEvent(pField, &Press);
    }
    QKeyEvent Return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(pField, &Return);
    ASSERT_NO_FATAL_FAILURE(Flow.waitForServiceAnswer(2));
    EXPECT_EQ(Flow.request(1).value(QStringLiteral("token")).toString(), QStringLiteral("271828"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));

    // A new login: the token dialog again, confirmed empty.
    Flow.pMachine->stopLoginProcess();
    testsupport::processEventsFor(10);
    Flow.scriptLogin(R"({"errorCode": 6, "errorMessage": "token needed"})");
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait(3));
    EXPECT_FALSE(Flow.request(2).contains(QStringLiteral("token"))) << "a new login forgets the old token";
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(TokenDialog); }));
    TokenDialog.onOkClicked(QString());
    testsupport::processEventsFor(50);
    EXPECT_EQ(Flow.Server.requests().size(), 3) << "no request with an empty token";
    EXPECT_EQ(Flow.Aborts, 1);
    EXPECT_FALSE(Flow.pMachine->isRunning());
}

TEST(AuthenticationProcess, TheEMailCodeDialogOffersANewCodeOnlyWhenAskedAndShowsWhatBecameOfTheRequest)
{
    TLoginFlow Flow;
    Flow.scriptLogin(R"({"errorCode": 8, "errorMessage": "code", "showresendbutton": true})");
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    auto& CodeDialog = Flow.pMachine->twoFactorEMailCodeDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(CodeDialog); }));
    EXPECT_TRUE(CodeDialog.buttonVisible());
    EXPECT_TRUE(CodeDialog.dialogItem()->property("buttonVisible").toBool());
    EXPECT_FALSE(CodeDialog.additionalInfoTextVisible());

    struct TCase
    {
        const char* Name;
        QByteArray Body;
        QString Info;
        bool ButtonVisible;
    };
    const TCase Cases[] = {
        { "sent", R"({"emailcoderequestsuccessful": true})",
            QStringLiteral("request_two_factor_email_code_new_request_reply_success"), true },
        { "not sent", R"({"emailcoderequestsuccessful": false})",
            QStringLiteral("request_two_factor_email_code_new_request_reply_fail"), true },
        { "recently", R"({"errorCode": 10, "errorMessage": "x"})",
            QStringLiteral("request_two_factor_email_code_new_request_reply_already_requested_recently"), true },
        { "too many", R"({"errorCode": 9, "errorMessage": "x"})",
            QStringLiteral("request_two_factor_email_code_new_request_reply_too_many_requests"), false },
    };
    int Requests = 1;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Flow.EMailCodeReplies.push_back(loginServiceReply(Case.Body));
        CodeDialog.onButtonClicked();
        ASSERT_TRUE(Flow.Server.waitForRequests(++Requests));
        ASSERT_TRUE(testsupport::waitUntil([&] { return CodeDialog.additionalInfo() == Case.Info; }));
        EXPECT_EQ(
            Flow.request(Requests - 1).value(QStringLiteral("type")).toString(), QStringLiteral("emailcoderequest"));
        EXPECT_TRUE(isShown(CodeDialog)) << "the dialog stays open";
        EXPECT_EQ(CodeDialog.dialogItem()->property("additionalInfo").toString(), Case.Info);
        EXPECT_TRUE(CodeDialog.dialogItem()->property("additionalInfoTextVisible").toBool());
        EXPECT_EQ(CodeDialog.dialogItem()->property("buttonVisible").toBool(), Case.ButtonVisible);
    }

    Flow.scriptLogin(successReply(TwoCharacters));
    CodeDialog.onOkClicked(QStringLiteral("XK4411"));
    ASSERT_NO_FATAL_FAILURE(Flow.waitForServiceAnswer(++Requests));
    EXPECT_EQ(Flow.request(Requests - 1).value(QStringLiteral("emailcode")).toString(), QStringLiteral("XK4411"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
}

TEST(AuthenticationProcess, WithoutTheResendFlagTheCodeDialogHasNoButton)
{
    TLoginFlow Flow;
    Flow.scriptLogin(R"({"errorCode": 8, "errorMessage": "code"})");
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    auto& CodeDialog = Flow.pMachine->twoFactorEMailCodeDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(CodeDialog); }));
    EXPECT_FALSE(CodeDialog.dialogItem()->property("buttonVisible").toBool());
    CodeDialog.onCancelClicked();
    testsupport::processEventsFor(10);
    EXPECT_EQ(Flow.Aborts, 1);
}

TEST(AuthenticationProcess, ALoneTutorialCharacterLogsInAtOnceOthersChooseFromTheSelection)
{
    struct TCase
    {
        const char* Name;
        QByteArray Characters;
        bool SelectionShown;
    };
    const TCase Cases[] = {
        { "one tutorial character", OneTutorialCharacter, false },
        { "one character without the flag", R"([{"name": "Velmora", "worldid": 1}])", true },
        { "two characters", TwoCharacters, true },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TLoginFlow Flow;
        QSignalSpy Authenticated(Flow.pMachine.get(), &TAuthenticationProcessController::authenticatedChanged);
        QSignalSpy FpsTracking(Flow.pMachine.get(), &TAuthenticationProcessController::fpsTrackingActiveChanged);
        Flow.scriptLogin(successReply(Case.Characters));
        ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
        testsupport::waitUntil([&] { return isShown(*Flow.pSelection) || Flow.GameserverLoginRequests > 0; });
        EXPECT_EQ(isShown(*Flow.pSelection), Case.SelectionShown);
        EXPECT_EQ(Flow.GameserverLoginRequests, Case.SelectionShown ? 0 : 1);
        ASSERT_EQ(Authenticated.count(), 1);
        EXPECT_TRUE(Authenticated.first().first().toBool());
        ASSERT_EQ(FpsTracking.count(), 1);
        EXPECT_TRUE(FpsTracking.first().first().toBool());
        EXPECT_EQ(Flow.pMachine->getLoginCredentials().SessionKey, QStringLiteral("sesame-of-velmora"));
        EXPECT_EQ(Flow.pPremium->getPremiumStatus(), 2) << "premium without an end";
        if (!Case.SelectionShown) {
            ASSERT_EQ(Flow.pMachine->getSelectedCharacterLoginData().size(), 1u);
            EXPECT_EQ(Flow.pMachine->getSelectedCharacterLoginData()[0].ProtectedAddress, QStringLiteral("a"));
            EXPECT_FALSE(Flow.pMachine->isRunning()) << "the machine finished";
        }
    }
}

TEST(AuthenticationProcess, TheGameServerLoginWaitsForTheAssetsUnlessQuickLoginMayStartEarly)
{
    struct TCase
    {
        const char* Name;
        int Phase;
        bool QuickLogin;
        bool StartsAtOnce;
    };
    const TCase Cases[] = {
        { "all assets", TPhaseAssetManager::COMPLETE, false, true },
        { "appearances with quick login", TPhaseAssetManager::APPEARANCES_LOADED, true, true },
        { "appearances without quick login", TPhaseAssetManager::APPEARANCES_LOADED, false, false },
        { "catalogues read with quick login", TPhaseAssetManager::LOADING, true, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TLoginFlow Flow;
        Flow.pAssets->Phase = Case.Phase;
        Flow.pOptions->setBoolOption(EClientOption::quickLogin, Case.QuickLogin);
        Flow.scriptLogin(successReply(OneTutorialCharacter));
        ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
        testsupport::processEventsFor(20);
        EXPECT_EQ(Flow.GameserverLoginRequests, Case.StartsAtOnce ? 1 : 0);
        if (!Case.StartsAtOnce) {
            EXPECT_EQ(Flow.messageText(), QStringLiteral("gamefiles_wait_text"));
            Flow.pAssets->Phase = TPhaseAssetManager::COMPLETE;
            Q_EMIT Flow.pAssets->assetsComplete();
            testsupport::processEventsFor(20);
            EXPECT_EQ(Flow.GameserverLoginRequests, 1);
            EXPECT_FALSE(isShown(Flow.pMachine->messageDialog()));
        }
    }
}

TEST(AuthenticationProcess, CancellingTheAssetWaitReturnsToTheSelection)
{
    TLoginFlow Flow;
    Flow.pAssets->Phase = TPhaseAssetManager::LOADING;
    Flow.scriptLogin(successReply(TwoCharacters));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    Flow.pSelection->onCharacterSelectionConfirmed({ 0 });
    testsupport::processEventsFor(20);
    EXPECT_EQ(Flow.messageText(), QStringLiteral("gamefiles_wait_text"));
    Flow.pMachine->messageDialog().onDialogButtonClicked(1, false);
    testsupport::processEventsFor(20);
    EXPECT_TRUE(isShown(*Flow.pSelection));
    EXPECT_EQ(Flow.GameserverLoginRequests, 0);
}

TEST(AuthenticationProcess, AnAbortKeepsTheAccountOnlyWhileAGameSessionIsPrimary)
{
    TLoginFlow Flow;
    // No login yet: nothing to return to.
    Flow.pMachine->returnToCharacterSelection();
    testsupport::processEventsFor(20);
    EXPECT_FALSE(Flow.pMachine->isRunning());
    EXPECT_FALSE(isShown(*Flow.pSelection));

    Flow.scriptLogin(successReply(TwoCharacters));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    Flow.pSelection->onCharacterSelectionConfirmed({ 1 });
    testsupport::processEventsFor(20);
    ASSERT_EQ(Flow.GameserverLoginRequests, 1);
    ASSERT_EQ(Flow.pMachine->getSelectedCharacterLoginData().size(), 1u);

    // In a game, back to the selection, then cancelled.
    Flow.pMachine->setPrimaryGameSession(std::make_shared<TIdleGameSession>(Flow.pClock));
    QSignalSpy Authenticated(Flow.pMachine.get(), &TAuthenticationProcessController::authenticatedChanged);
    Flow.pMachine->returnToCharacterSelection();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    Flow.pSelection->onCancelClicked();
    testsupport::processEventsFor(20);
    EXPECT_EQ(Flow.Aborts, 1);
    EXPECT_TRUE(Flow.pMachine->isAuthenticated());
    EXPECT_EQ(Flow.pMachine->getLoginCredentials().SessionKey, QStringLiteral("sesame-of-velmora"));
    EXPECT_EQ(Authenticated.count(), 0);

    // Without a game session the same cancel forgets the account.
    Flow.pMachine->setPrimaryGameSession(nullptr);
    Flow.pMachine->returnToCharacterSelection();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    Flow.pSelection->onCancelClicked();
    testsupport::processEventsFor(20);
    EXPECT_EQ(Flow.Aborts, 2);
    EXPECT_FALSE(Flow.pMachine->isAuthenticated());
    EXPECT_TRUE(Flow.pMachine->getLoginCredentials().SessionKey.isEmpty());
    ASSERT_EQ(Authenticated.count(), 1);
    EXPECT_FALSE(Authenticated.first().first().toBool());
    EXPECT_EQ(Flow.pPremium->getPremiumStatus(), 0);
}

// Logged in at 9:50 Berlin time with both daily rewards collected, the player is in the game when the daily server
// save passes at ten: the way back to the list at 10:05 shows the stored reply, whose rewards the save has made
// stale, and only a new login's reply counts as it is.
TEST(AuthenticationProcess, TheWayBackToTheListAfterTheDailySaveShowsTheStoredRewardsWaiting)
{
    TLoginFlow Flow;
    QDateTime Berlin(QDate(2027, 3, 9), QTime(9, 50), QTimeZone("Europe/Berlin"));
    Flow.pSelection->setCurrentTimeSource([&Berlin] { return Berlin; });
    const auto rewardStates = [&Flow] {
        QMetaObject::invokeMethod(Flow.pSelection.get(), "checkServerSave");
        std::vector<int> States;
        for (QObject* pRow : Flow.pSelection->characterList()) {
            States.push_back(
                static_cast<zarno::gamewindow::TCharacterInformationModelData*>(pRow)->dailyRewardStateValue());
        }
        return States;
    };
    const QByteArray BothCollected = R"([{"name": "Velmora", "worldid": 1, "level": 8, "dailyrewardstate": 0},
        {"name": "Dunstan", "worldid": 1, "level": 20, "dailyrewardstate": 0}])";
    Flow.scriptLogin(successReply(BothCollected));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    EXPECT_EQ(rewardStates(), (std::vector<int> { 0, 0 }));
    Flow.pSelection->onCharacterSelectionConfirmed({ 0 });
    testsupport::processEventsFor(20);
    ASSERT_EQ(Flow.GameserverLoginRequests, 1);
    Flow.pMachine->setPrimaryGameSession(std::make_shared<TIdleGameSession>(Flow.pClock));

    Berlin = Berlin.addSecs(15 * 60);
    Flow.pMachine->returnToCharacterSelection();
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    EXPECT_EQ(rewardStates(), (std::vector<int> { 1, 1 })) << "the stored reply shown again";

    // A new login a minute later: the service's reply tells the rewards as they are after the save.
    Berlin = Berlin.addSecs(60);
    Flow.pMachine->stopLoginProcess();
    testsupport::processEventsFor(10);
    Flow.scriptLogin(successReply(BothCollected));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    EXPECT_EQ(rewardStates(), (std::vector<int> { 0, 0 })) << "the new reply";
}

// A logout forgets the account in the login's uploader too: its session key, characters and worlds.
TEST(AuthenticationProcess, ALogoutForgetsTheSessionKeyAndTheCharactersEverywhere)
{
    TLoginFlow Flow;
    Flow.scriptLogin(successReply(TwoCharacters));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    ASSERT_EQ(Flow.pUploader->playSessionData().SessionKey, QStringLiteral("sesame-of-velmora"));
    ASSERT_FALSE(Flow.pUploader->characters().empty());

    Flow.pMachine->resetAuthentication();
    EXPECT_TRUE(Flow.pMachine->getLoginCredentials().SessionKey.isEmpty());
    EXPECT_TRUE(Flow.pMachine->getLoginCredentials().Password.isEmpty());
    EXPECT_TRUE(Flow.pUploader->playSessionData().SessionKey.isEmpty());
    EXPECT_TRUE(Flow.pUploader->characters().empty());
    EXPECT_TRUE(Flow.pUploader->worlds().empty());
}

TEST(AuthenticationProcess, CancellingTheWaitingDialogAbortsAndTheLateReplyChangesNothing)
{
    TLoginFlow Flow;
    // The service answers only when the test releases it, as a slow one would.
    testsupport::TFakeHttpResponse Held = loginServiceReply(successReply(TwoCharacters));
    Held.hold = true;
    Flow.LoginReplies.push_back(Held);
    Flow.pMachine->loginWithCredentials(QStringLiteral("velmora@example.org"), QStringLiteral("hunter-of-moors"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return Flow.messageText() == QLatin1String("loginwait_text"); }));
    ASSERT_TRUE(Flow.Server.waitForRequests(1));
    Flow.pMachine->messageDialog().onDialogButtonClicked(1, false);
    testsupport::processEventsFor(20);
    // The abort forgets the account and drops the request on its way; a reply the service still sends finds no one.
    EXPECT_EQ(Flow.Server.release(), 0) << "the request was still open";
    testsupport::processEventsFor(100);
    EXPECT_TRUE(Flow.pUploader->playSessionData().SessionKey.isEmpty());
    EXPECT_TRUE(Flow.pUploader->characters().empty());
    EXPECT_EQ(Flow.Aborts, 1);
    EXPECT_FALSE(Flow.pMachine->isRunning());
    EXPECT_FALSE(isShown(*Flow.pSelection));
    EXPECT_FALSE(Flow.pMachine->isAuthenticated());
}

TEST(AuthenticationProcess, NoticesFollowOneAnotherBeforeTheSelection)
{
    TLoginFlow Flow;
    Flow.pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, static_cast<int>(Flow.Now - 1));
    Flow.pOptions->setSurveyInvitationOptions({ 77, 2 });
    std::vector<int> Published;
    QObject::connect(Flow.pMachine.get(), &TAuthenticationProcessController::publishGameAction,
        [&](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction->type()); });
    Flow.scriptLogin(successReply(TwoCharacters,
        R"(, "survey": {"id": 78, "invitationtext": "Tell us", "invitationtoken": "t", "endtimestamp": 1800000000},
        "charactertradepayments": [{"name": "Velmora", "dueamount": 250000, "duetimestamp": 1800000000}])",
        R"(, "returnernotification": true, "isreturner": true)"));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());

    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(Flow.pMachine->returnerRewardDialog()); }));
    Flow.pMachine->returnerRewardDialog().onContinueClicked();
    testsupport::processEventsFor(10);
    ASSERT_TRUE(isShown(Flow.pMachine->duePaymentDialog())) << "no emergency notice: straight to the payments";
    auto& Payments = Flow.pMachine->duePaymentDialog().duePaymentModel();
    ASSERT_EQ(Payments.rowCount(), 1);
    EXPECT_EQ(Payments.data(Payments.index(0), 258).toString(), QStringLiteral("250,000"));
    Flow.pMachine->duePaymentDialog().onClosePressed(true);
    EXPECT_EQ(
        Flow.pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), static_cast<int>(Flow.Now + 86400));
    testsupport::processEventsFor(10);

    auto& Survey = Flow.pMachine->surveyInvitationDialog();
    ASSERT_TRUE(isShown(Survey)) << "a new survey resets the answer of the old one";
    EXPECT_TRUE(Survey.showAskLater());
    EXPECT_EQ(Flow.pOptions->getSurveyInvitationOptions(), (zarno::config::TSurveyInvitationOptions { 78, 1 }));
    Survey.onAskLaterClicked();
    testsupport::processEventsFor(10);
    EXPECT_TRUE(isShown(*Flow.pSelection));
    EXPECT_EQ(Published, std::vector<int> { zarno::input::TGameActionRefreshCompendiumNews::Type })
        << "a returning player's news are fetched again";
    EXPECT_TRUE(Flow.pNews->isReturner());
}

TEST(AuthenticationProcess, RemindersAndAnsweredSurveysStayAwayButThePaymentsAreStillListed)
{
    TLoginFlow Flow;
    // Silenced until tomorrow, and this survey was answered.
    Flow.pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, static_cast<int>(Flow.Now + 10));
    Flow.pOptions->setSurveyInvitationOptions({ 78, 2 });
    Flow.scriptLogin(successReply(TwoCharacters,
        R"(, "survey": {"id": 78, "invitationtext": "Tell us", "invitationtoken": "t", "endtimestamp": 1800000000},
        "charactertradepayments": [{"name": "Velmora", "dueamount": 250, "duetimestamp": 1800000000}])"));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Flow.pSelection); }));
    EXPECT_FALSE(isShown(Flow.pMachine->duePaymentDialog()));
    EXPECT_FALSE(isShown(Flow.pMachine->surveyInvitationDialog()));
    EXPECT_EQ(Flow.pMachine->duePaymentDialog().duePaymentModel().rowCount(), 1);
    EXPECT_EQ(Flow.pOptions->getSurveyInvitationOptions(), (zarno::config::TSurveyInvitationOptions { 78, 2 }));
}

TEST(AuthenticationProcess, AFinishedTutorialClearsTheFlagAndANullActionIsIgnored)
{
    TLoginFlow Flow;
    Flow.scriptLogin(successReply(OneTutorialCharacter));
    ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
    ASSERT_EQ(Flow.GameserverLoginRequests, 1);
    ASSERT_TRUE(Flow.pMachine->getSelectedCharacterLoginData().at(0).Tutorial);

    Flow.pMachine->handleGameAction(nullptr);
    Flow.pMachine->handleGameAction(
        std::make_shared<zarno::input::TGameActionFinishedTutorialForCharacter>(QStringLiteral("Velmora")));
    EXPECT_FALSE(Flow.pMachine->getSelectedCharacterLoginData().at(0).Tutorial);
    EXPECT_FALSE(Flow.pUploader->characters().at(0).Tutorial);
}

TEST(AuthenticationProcess, TheLoginRemembersTheAddressOnlyWhenAskedAndTakesStayLoggedIn)
{
    TLoginFlow Flow;
    struct TCase
    {
        const char* Name;
        bool Remember;
        bool StayLoggedIn;
        QString StoredAddress;
    };
    const TCase Cases[] = {
        { "remembered", true, true, QStringLiteral("velmora@example.org") },
        { "forgotten", false, false, QString() },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Flow.pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("old@example.org"));
        Flow.pOptions->setBoolOption(EClientOption::rememberLoginEmail, Case.Remember);
        Flow.pOptions->setBoolOption(EClientOption::sessionRemainLoggedIn, Case.StayLoggedIn);
        Flow.scriptLogin(R"({"errorCode": 3, "errorMessage": "no"})");
        const int Before = static_cast<int>(Flow.Server.requests().size());
        ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait(Before + 1));
        EXPECT_EQ(Flow.pOptions->getStringOption(EClientOption::loginEmailAddress), Case.StoredAddress);
        EXPECT_EQ(Flow.request(Before).value(QStringLiteral("stayloggedin")).toBool(), Case.StayLoggedIn);
        Flow.pMachine->messageDialog().onDialogButtonClicked(0, false);
        testsupport::processEventsFor(10);
    }
}

} // namespace

// The balancing notice as the build stages it: a login with fresh options shows it, within its 28 days, before the
// selection; closed with "Don't show again" it stores its version, and a later login goes straight to the selection.
TEST(AuthenticationProcess, TheStagedBalancingNoticeShowsAfterALoginUntilItIsSilenced)
{
    QJsonObject Notice;
    {
        QResource::registerResource(StagedResourceFile);
        QFile Document(QStringLiteral(":/data/ImportantBalancingMessageData.json"));
        ASSERT_TRUE(Document.open(QIODevice::ReadOnly)) << "the staged resource file has no balancing notice";
        Notice = QJsonDocument::fromJson(Document.readAll()).object();
        QResource::unregisterResource(StagedResourceFile);
    }
    const int Version = Notice.value(QStringLiteral("id")).toInt();
    ASSERT_GT(Version, 0);
    const QDateTime DayAfterTheChanges = QDateTime::fromSecsSinceEpoch(
        qint64(Notice.value(QStringLiteral("dateOfCurrentChanges")).toDouble()) + 86400, Qt::UTC);

    int StoredVersion = 0;
    {
        TLoginFlow Flow(TLoginFlow::StagedNotice);
        Flow.pClock->dateTime = DayAfterTheChanges;
        Flow.scriptLogin(successReply(TwoCharacters));
        ASSERT_NO_FATAL_FAILURE(Flow.loginAndWait());
        auto& Dialog = Flow.pMachine->emergencyDialog();
        ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(Dialog); })) << "the staged notice did not show";
        EXPECT_FALSE(isShown(*Flow.pSelection));
        EXPECT_FALSE(Dialog.dialogData().toMap().value(QStringLiteral("monsters")).toList().isEmpty());
        Dialog.setShowAgain(false);
        Dialog.onOKClicked();
        testsupport::processEventsFor(10);
        EXPECT_TRUE(isShown(*Flow.pSelection));
        StoredVersion = Flow.pOptions->getIntOption(EClientOption::emergencyDialogVersion);
        EXPECT_EQ(StoredVersion, Version);
    }
    TLoginFlow Later(TLoginFlow::StagedNotice);
    Later.pClock->dateTime = DayAfterTheChanges;
    Later.pOptions->setIntOption(EClientOption::emergencyDialogVersion, StoredVersion);
    Later.scriptLogin(successReply(TwoCharacters));
    ASSERT_NO_FATAL_FAILURE(Later.loginAndWait());
    ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(*Later.pSelection); }));
    EXPECT_FALSE(isShown(Later.pMachine->emergencyDialog())) << "the silenced notice came again";
}
