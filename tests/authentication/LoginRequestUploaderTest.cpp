#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TLoginCredentials.h"
#include "authentication/TLoginRequestUploader.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/session/TGameSessionBase.h"
#include "player/TPlayerData.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using zarno::authentication::TAuthenticationJsonDocumentHelper;
using zarno::authentication::TCharacterEntry;
using zarno::authentication::TLoginCredentials;
using zarno::authentication::TLoginRequestUploader;
using zarno::authentication::TWorldEntry;

namespace {

QJsonObject jsonOf(const char* pText)
{
    return QJsonDocument::fromJson(pText).object();
}

TLoginCredentials loginCredentials()
{
    TLoginCredentials Credentials;
    Credentials.EMail = QStringLiteral("velmora@example.org");
    Credentials.Password = QStringLiteral("hunter-of-the-moors");
    return Credentials;
}

// The login service of a test: one URL; the reply chosen by the request's "type".
struct TLoginService
{
    TLoginService()
    {
        EXPECT_TRUE(Server.listen());
        Server.setRouteHandler("POST", QStringLiteral("/login"), [this](const testsupport::TFakeHttpRequest& Request) {
            const QString Type
                = QJsonDocument::fromJson(Request.body).object().value(QStringLiteral("type")).toString();
            return Type == QLatin1String("emailcoderequest") ? EMailCodeReply : LoginReply;
        });
    }

    testsupport::TFakeHttpResponse LoginReply;
    testsupport::TFakeHttpResponse EMailCodeReply;
    testsupport::TFakeHttpServer Server;
};

testsupport::TFakeHttpResponse jsonReply(const QByteArray& Body, int Status = 200)
{
    testsupport::TFakeHttpResponse Reply;
    Reply.status = Status;
    Reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    Reply.body = Body;
    return Reply;
}

struct TUploader
{
    explicit TUploader(const QUrl& Url)
        : pClock(std::make_shared<testsupport::TManualClock>())
        , pOptions(std::make_shared<zarno::config::TClientOptions>())
        , Uploader(Url, std::make_shared<TAuthenticationJsonDocumentHelper>(),
              std::make_shared<shared::TJsonDocumentHttpPostSender>(), pClock, pOptions)
    {
        Uploader.setEmergencyNoticeDocumentPath(QStringLiteral("/nonexistent/notice.json"));
    }

    std::shared_ptr<testsupport::TManualClock> pClock;
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    TLoginRequestUploader Uploader;
};

// Every outcome signal of the uploader, by name, in order.
struct TOutcomes
{
    explicit TOutcomes(TLoginRequestUploader& Uploader)
    {
        QObject::connect(&Uploader, &TLoginRequestUploader::loginSuccessful, [this] { Names.push_back("success"); });
        QObject::connect(&Uploader, &TLoginRequestUploader::loginFailed, [this](const QString& Text) {
            Names.push_back("failed");
            Texts.push_back(Text);
        });
        QObject::connect(&Uploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
            [this] { Names.push_back("token"); });
        QObject::connect(&Uploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode,
            [this] { Names.push_back("emailcode"); });
        QObject::connect(&Uploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
            [this] { Names.push_back("invalid"); });
        QObject::connect(
            &Uploader, &TLoginRequestUploader::tooManyEmailCodeRequests, [this] { Names.push_back("too many"); });
        QObject::connect(&Uploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently,
            [this] { Names.push_back("recently"); });
        QObject::connect(&Uploader, &TLoginRequestUploader::emailCodeRequestSuccessful,
            [this](bool Value) { Names.push_back(Value ? "code sent" : "code not sent"); });
    }

    std::vector<std::string> Names;
    std::vector<QString> Texts;
};

} // namespace

TEST(LoginRequestUploader, RequestsCarryTheSecondFactorsOnlyWhenSetAndBothHeaders)
{
    TLoginService Service;
    Service.LoginReply = jsonReply(R"({"errorCode": 6, "errorMessage": "token"})");
    TUploader Upload(Service.Server.url(QStringLiteral("/login")));
    TLoginCredentials Credentials = loginCredentials();
    Upload.Uploader.sendLoginRequest(Credentials);
    ASSERT_TRUE(Service.Server.waitForRequests(1));
    Credentials.TwoFactorToken = QStringLiteral("271828");
    Credentials.EMailCode = QStringLiteral("XK-4411");
    Credentials.StayLoggedIn = true;
    Upload.Uploader.sendLoginRequest(Credentials);
    ASSERT_TRUE(Service.Server.waitForRequests(2));
    Upload.Uploader.sendEMailCodeRequest(Credentials.EMail, Credentials.Password);
    ASSERT_TRUE(Service.Server.waitForRequests(3));

    const auto& Requests = Service.Server.requests();
    EXPECT_EQ(Requests[0].body,
        R"({"email":"velmora@example.org","password":"hunter-of-the-moors","stayloggedin":false,"type":"login"})");
    EXPECT_EQ(Requests[1].body,
        R"({"email":"velmora@example.org","emailcode":"XK-4411","password":"hunter-of-the-moors",)"
        R"("stayloggedin":true,"token":"271828","type":"login"})");
    EXPECT_EQ(Requests[2].body,
        R"({"email":"velmora@example.org","password":"hunter-of-the-moors","type":"emailcoderequest"})");
    for (const auto& Request : Requests) {
        EXPECT_EQ(Request.method, "POST");
        EXPECT_EQ(Request.header("Content-Type"), "application/json");
        EXPECT_EQ(Request.header("Content-Disposition"), R"(form-data; name="metadata")");
    }
}

TEST(LoginRequestUploader, WorldsAndCharactersAreReadAsTheServiceMeantThem)
{
    const TAuthenticationJsonDocumentHelper Helper;
    zarno::authentication::TCharacterList Characters;
    zarno::authentication::TWorldList Worlds;
    Helper.readPlayData(jsonOf(R"({"playdata": {
        "worlds": [
          {"id": 1, "name": "Thornvale", "externaladdressprotected": "p.example", "externaladdressunprotected": "u.example",
           "externalportprotected": 7171, "externalportunprotected": 7172, "previewstate": 0, "location": "eur", "pvptype": 1},
          {"id": 2, "name": "Harrowgate", "externaladdressprotected": "a", "externaladdressunprotected": "b",
           "externalportprotected": 1, "externalportunprotected": 2, "previewstate": 0, "location": "EUR", "pvptype": 0},
          {"id": 2, "name": "Harrowgate Again", "externaladdressprotected": "c", "externaladdressunprotected": "d",
           "externalportprotected": 1000, "externalportunprotected": 2000, "previewstate": 1, "location": "BRA", "pvptype": 2},
          {"id": 3, "name": "Missing its pvp type", "externaladdressprotected": "a", "externaladdressunprotected": "b",
           "externalportprotected": 1, "externalportunprotected": 2, "previewstate": 0, "location": "USA"}],
        "characters": [
          {"name": "Velmora", "worldid": 1, "level": 8, "dailyrewardstate": 7, "headcolor": 300, "torsocolor": 134,
           "addonsflags": 3, "outfitid": 65664, "tutorial": true},
          {"name": "Dunstan", "worldid": 2, "level": -5, "dailyrewardstate": 1},
          {"name": "No world"}]}})"),
        Characters, Worlds);

    ASSERT_EQ(Worlds.size(), 2u);
    EXPECT_EQ(Worlds.at(1).Location, 0) << "lower-case eur is no known location";
    EXPECT_EQ(Worlds.at(2).Location, 3);
    EXPECT_EQ(Worlds.at(2).Name, QStringLiteral("Harrowgate Again")) << "a repeated world keeps the later entry";
    EXPECT_EQ(Worlds.at(2).ProtectedAddress, QStringLiteral("c"));
    EXPECT_EQ(Worlds.at(2).UnprotectedPort, 2000);

    ASSERT_EQ(Characters.size(), 2u);
    const TCharacterEntry& Velmora = Characters[0];
    EXPECT_EQ(Velmora.DailyRewardState, 2);
    EXPECT_EQ(Velmora.HeadColor, 44) << "300 keeps its low 8 bits";
    EXPECT_EQ(Velmora.TorsoColor, 0) << "beyond the palette: the first white";
    EXPECT_EQ(Velmora.OutfitId, 128);
    EXPECT_TRUE(Velmora.FirstAddOn);
    EXPECT_TRUE(Velmora.SecondAddOn);
    EXPECT_TRUE(Velmora.Tutorial);
    EXPECT_EQ(Characters[1].Level, 0);
    EXPECT_EQ(Characters[1].DailyRewardState, 1);

    // A missing reward state is "not available" too.
    TCharacterEntry Entry;
    ASSERT_TRUE(Helper.readCharacter(jsonOf(R"({"name": "Velmora", "worldid": 1})"), Entry));
    EXPECT_EQ(Entry.DailyRewardState, 2);
    // "EUR" in capitals is Europe.
    TWorldEntry World;
    ASSERT_TRUE(Helper.readWorld(jsonOf(R"({"id": 9, "name": "x", "externaladdressprotected": "a",
        "externaladdressunprotected": "b", "externalportprotected": 1, "externalportunprotected": 2,
        "previewstate": 0, "location": "EUR", "pvptype": 0})"),
        World));
    EXPECT_EQ(World.Location, 1);
}

TEST(LoginRequestUploader, EveryReplyFindsItsSignal)
{
    const struct
    {
        const char* pName;
        testsupport::TFakeHttpResponse Reply;
        std::string Outcome;
        QString Text;
        bool ShowResendButton;
    } Cases[] = {
        { "success", jsonReply(R"({"session": {"sessionkey": "k"}, "playdata": {"characters": [], "worlds": []}})"),
            "success", {}, false },
        { "no play data is still a login", jsonReply("{}"), "success", {}, false },
        { "code 6", jsonReply(R"({"errorCode": 6, "errorMessage": "x"})"), "token", {}, false },
        { "code 8", jsonReply(R"({"errorCode": 8, "errorMessage": "x"})"), "emailcode", {}, false },
        { "code 8 with the button", jsonReply(R"({"errorCode": 8, "errorMessage": "x", "showresendbutton": true})"),
            "emailcode", {}, true },
        { "code 9", jsonReply(R"({"errorCode": 9})"), "too many", {}, false },
        { "code 10", jsonReply(R"({"errorCode": 10})"), "recently", {}, false },
        { "another code", jsonReply(R"({"errorCode": 3, "errorMessage": "<b>Account</b> locked"})"), "failed",
            QStringLiteral("<b>Account</b> locked"), false },
        { "code sent", jsonReply(R"({"emailcoderequestsuccessful": true})"), "code sent", {}, false },
        { "code not sent", jsonReply(R"({"emailcoderequestsuccessful": false})"), "code not sent", {}, false },
        { "an error code decides before the code answer",
            jsonReply(R"({"errorCode": 9, "emailcoderequestsuccessful": true})"), "too many", {}, false },
        { "not JSON", jsonReply("<html>maintenance</html>"), "invalid", {}, false },
        { "HTTP 500", jsonReply(R"({"errorCode": 0})", 500), "failed", {}, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TLoginService Service;
        Service.LoginReply = Case.Reply;
        TUploader Upload(Service.Server.url(QStringLiteral("/login")));
        TOutcomes Outcomes(Upload.Uploader);
        Upload.Uploader.sendLoginRequest(loginCredentials());
        ASSERT_TRUE(testsupport::waitUntil([&] { return !Outcomes.Names.empty(); }));
        testsupport::processEventsFor(20);
        EXPECT_EQ(Outcomes.Names, std::vector<std::string> { Case.Outcome });
        if (!Case.Text.isNull()) {
            EXPECT_EQ(Outcomes.Texts.at(0), Case.Text);
        }
        if (Case.Outcome == "failed") {
            EXPECT_FALSE(Outcomes.Texts.at(0).isEmpty());
        }
        EXPECT_EQ(Upload.Uploader.showResendButton(), Case.ShowResendButton);
    }

    // A closed port is a network failure with the network layer's text.
    TUploader Upload(
        QUrl(testsupport::TFakeGameServer::refusedUrl().replace(QStringLiteral("tcp:"), QStringLiteral("http:"))));
    TOutcomes Outcomes(Upload.Uploader);
    Upload.Uploader.sendLoginRequest(loginCredentials());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Outcomes.Names.empty(); }));
    EXPECT_EQ(Outcomes.Names, std::vector<std::string> { "failed" });
    EXPECT_FALSE(Outcomes.Texts.at(0).isEmpty());
}

// Given a login that listed a character, when a late answer to an e-mail code request arrives, then the character
// list that the character selection returns to is still there; a failed login empties it.
TEST(LoginRequestUploader, AnswersToEMailCodeRequestsKeepTheCharacterList)
{
    TLoginService Service;
    TUploader Upload(Service.Server.url(QStringLiteral("/login")));
    TOutcomes Outcomes(Upload.Uploader);
    const auto answer = [&](const QByteArray& Body) {
        Service.LoginReply = jsonReply(Body);
        Outcomes.Names.clear();
        Upload.Uploader.sendLoginRequest(loginCredentials());
        EXPECT_TRUE(testsupport::waitUntil([&] { return !Outcomes.Names.empty(); }));
    };
    answer(R"({"session": {"sessionkey": "k"}, "playdata": {"worlds": [{"id": 1, "name": "Thornvale",
        "externaladdressprotected": "p", "externaladdressunprotected": "u", "externalportprotected": 1,
        "externalportunprotected": 2, "previewstate": 0, "location": "EUR", "pvptype": 0}],
        "characters": [{"name": "Velmora", "worldid": 1}]}})");
    ASSERT_EQ(Upload.Uploader.characters().size(), 1u);

    for (const QByteArray& CodeAnswer :
        { QByteArray(R"({"emailcoderequestsuccessful": true})"), QByteArray(R"({"emailcoderequestsuccessful": false})"),
            QByteArray(R"({"errorCode": 9})"), QByteArray(R"({"errorCode": 10})") }) {
        answer(CodeAnswer);
        EXPECT_EQ(Upload.Uploader.characters().size(), 1u) << CodeAnswer.toStdString();
        EXPECT_EQ(Upload.Uploader.worlds().size(), 1u) << CodeAnswer.toStdString();
        EXPECT_EQ(Upload.Uploader.playSessionData().SessionKey, QStringLiteral("k"));
    }

    answer(R"({"errorCode": 3, "errorMessage": "x"})");
    EXPECT_TRUE(Upload.Uploader.characters().empty());
    EXPECT_TRUE(Upload.Uploader.worlds().empty());
}

namespace {

// Takes the posts instead of sending them.
class TRecordingPostSender : public shared::TJsonDocumentHttpPostSender
{
public:
    void send(const QUrl& Url, const QJsonDocument&) override { urls.push_back(Url); }
    std::vector<QUrl> urls;
};

} // namespace

// The requests carry the password and the second factors: they leave only over https, or to this machine.
TEST(LoginRequestUploader, CredentialsGoOnlyToASecureOrLocalService)
{
    const struct
    {
        const char* pUrl;
        bool Sent;
    } Cases[] = {
        { "https://login.example.invalid/services/login", true },
        { "http://127.0.0.1:8080/login", true },
        { "http://localhost:8080/login", true },
        { "http://login.example.invalid/services/login", false },
        { "http://192.168.1.20/login", false },
        { "ftp://login.example.invalid/login", false },
        { "file:///tmp/login", false },
        { "", false },
    };
    TLoginCredentials Credentials = loginCredentials();
    Credentials.TwoFactorToken = QStringLiteral("271828");
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pUrl);
        const auto pSender = std::make_shared<TRecordingPostSender>();
        TLoginRequestUploader Uploader(QUrl(QString::fromLatin1(Case.pUrl)),
            std::make_shared<TAuthenticationJsonDocumentHelper>(), pSender,
            std::make_shared<testsupport::TManualClock>(), std::make_shared<zarno::config::TClientOptions>());
        TOutcomes Outcomes(Uploader);
        Uploader.sendLoginRequest(Credentials);
        Uploader.sendEMailCodeRequest(Credentials.EMail, Credentials.Password);
        EXPECT_EQ(pSender->urls.size(), Case.Sent ? 2u : 0u);
        if (Case.Sent) {
            continue;
        }
        // The refusal arrives the way an answer would, after the caller went on to wait for it.
        EXPECT_TRUE(Outcomes.Names.empty());
        ASSERT_TRUE(testsupport::waitUntil([&] { return Outcomes.Names.size() == 2; }));
        EXPECT_EQ(Outcomes.Names, (std::vector<std::string> { "failed", "failed" }));
        EXPECT_EQ(Outcomes.Texts.at(0), qtTrId("login_insecure_service_error"));
        EXPECT_EQ(Uploader.errorMessage(), qtTrId("login_insecure_service_error"));
    }
}

TEST(LoginRequestUploader, OnlyTheLatestRequestIsAnswered)
{
    TLoginService Service;
    Service.LoginReply = jsonReply(R"({"errorCode": 3, "errorMessage": "the first attempt's"})");
    Service.LoginReply.hold = true;
    TUploader Upload(Service.Server.url(QStringLiteral("/login")));
    TOutcomes Outcomes(Upload.Uploader);
    Upload.Uploader.sendLoginRequest(loginCredentials());
    ASSERT_TRUE(Service.Server.waitForRequests(1));

    Service.LoginReply = jsonReply(R"({"session": {"sessionkey": "second"}})");
    Upload.Uploader.sendLoginRequest(loginCredentials());
    ASSERT_TRUE(Service.Server.waitForRequests(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Outcomes.Names.empty(); }));
    Service.Server.release();
    testsupport::processEventsFor(50);
    EXPECT_EQ(Outcomes.Names, std::vector<std::string> { "success" });
    EXPECT_EQ(Upload.Uploader.playSessionData().SessionKey, QStringLiteral("second"));
}

TEST(LoginRequestUploader, TheNoticesOfASuccessfulLogin)
{
    testsupport::TTemporaryBaseDirectory Directory;
    TLoginService Service;
    TUploader Upload(Service.Server.url(QStringLiteral("/login")));
    Upload.Uploader.setEmergencyNoticeDocumentPath(Directory.filePath(QStringLiteral("notice.json")));
    Upload.pClock->dateTime = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    Upload.pOptions->setIntOption(zarno::config::EClientOption::emergencyDialogVersion, 4);

    const struct
    {
        const char* pName;
        QByteArray Notice;
        bool Due;
    } Cases[] = {
        { "changes a day old, a newer notice", R"({"id": 5, "dateOfCurrentChanges": 1799913600})", true },
        { "changes 28 days old", R"({"id": 5, "dateOfCurrentChanges": 1797580800})", true },
        { "changes older than 28 days", R"({"id": 5, "dateOfCurrentChanges": 1797580799})", false },
        { "changes in the future", R"({"id": 5, "dateOfCurrentChanges": 1800000001})", false },
        { "this notice was seen", R"({"id": 4, "dateOfCurrentChanges": 1799913600})", false },
        { "not JSON", "notice", false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        Directory.writeFile(QStringLiteral("notice.json"), Case.Notice);
        Service.LoginReply = jsonReply(R"({"session": {"returnernotification": true},
            "survey": {"id": 4294967297, "invitationtext": "Tell us", "invitationtoken": "t", "endtimestamp": 1800000000},
            "charactertradepayments": [{"name": "Velmora", "dueamount": 250, "duetimestamp": 1800000000}]})");
        QSignalSpy Success(&Upload.Uploader, &TLoginRequestUploader::loginSuccessful);
        Upload.Uploader.sendLoginRequest(loginCredentials());
        ASSERT_TRUE(Success.wait(5000));
        EXPECT_EQ(Upload.Uploader.showEmergencyNotice(), Case.Due);
        EXPECT_TRUE(Upload.Uploader.showReturnerNotification());
        ASSERT_TRUE(Upload.Uploader.surveyInvitation().has_value());
        EXPECT_EQ(Upload.Uploader.surveyInvitation()->Id, 1u) << "the low 32 bits";
        ASSERT_EQ(Upload.Uploader.characterTradePayments().size(), 1u);
        EXPECT_EQ(Upload.Uploader.characterTradePayments()[0].DueAmount, 250);
    }
}

TEST(LoginRequestUploader, NeitherBodiesNorCredentialsAreLogged)
{
    TLoginService Service;
    Service.LoginReply = jsonReply(R"({"session": {"sessionkey": "sesame-of-velmora"},
        "playdata": {"worlds": [], "characters": [{"name": "Velmora Dunstan", "worldid": 1}]}})");
    TUploader Upload(Service.Server.url(QStringLiteral("/login")));
    testsupport::TLogCapture Log;
    QSignalSpy Success(&Upload.Uploader, &TLoginRequestUploader::loginSuccessful);
    TLoginCredentials Credentials = loginCredentials();
    Credentials.TwoFactorToken = QStringLiteral("271828");
    Upload.Uploader.sendLoginRequest(Credentials);
    ASSERT_TRUE(Success.wait(5000));
    const QString Logged = Log.messages().join(QLatin1Char('\n'));
    EXPECT_FALSE(Logged.isEmpty());
    for (const char* pSecret :
        { "hunter-of-the-moors", "velmora@example.org", "271828", "sesame-of-velmora", "Velmora Dunstan" }) {
        EXPECT_FALSE(Logged.contains(QLatin1String(pSecret))) << pSecret;
    }
}

namespace {

// The played character as a session holds it: its creature, its player data and, when chosen, its reward storage.
class TPlayedCharacterSession : public zarno::game::TGameSessionBase
{
public:
    TPlayedCharacterSession()
        : zarno::game::TGameSessionBase(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            std::make_shared<testsupport::TManualClock>(), nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        pCreature->setName(QStringLiteral("Velmora Quint"));
    }

    void start() override { }
    void stop() override { }
    void update() override { }
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pCreature; }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayerData; }
    std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override
    {
        return pDailyRewardStorage;
    }

    std::shared_ptr<zarno::creatures::TCreature> pCreature = std::make_shared<zarno::creatures::TCreature>(0x10000007);
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> pDailyRewardStorage;
};

} // namespace

// The character selection opened from the game shows the played character as it is now; a character without daily
// rewards keeps that state, the others show whether a reward waits in the session.
TEST(LoginRequestUploader, ThePlayedCharactersEntryFollowsTheSession)
{
    enum class ERewardStorage { None, RewardWaits, NothingWaits };
    struct Row
    {
        const char* name;
        const char* storedName;
        int storedDailyRewardState;
        ERewardStorage storage;
        int expectedLevel;
        int expectedDailyRewardState;
    };
    const Row Rows[] = {
        { "collected, a new reward waits", "Velmora Quint", 0, ERewardStorage::RewardWaits, 23, 1 },
        { "waiting, collected in the game", "Velmora Quint", 1, ERewardStorage::NothingWaits, 23, 0 },
        { "waiting, still waits", "Velmora Quint", 1, ERewardStorage::RewardWaits, 23, 1 },
        { "not available stays so", "Velmora Quint", 2, ERewardStorage::RewardWaits, 23, 2 },
        { "not available, nothing waits", "Velmora Quint", 2, ERewardStorage::NothingWaits, 23, 2 },
        { "no reward storage keeps the state", "Velmora Quint", 1, ERewardStorage::None, 23, 1 },
        { "another character is not touched", "Orla Brisk", 0, ERewardStorage::RewardWaits, 8, 0 },
    };
    for (const Row& Case : Rows) {
        TUploader Fixture(QUrl(QStringLiteral("https://login.example.org/login")));
        const QString Reply = QStringLiteral(R"({"playdata": {"worlds": [], "characters": [
            {"name": "%1", "worldid": 1, "level": 8, "vocation": "None", "dailyrewardstate": %2}]}})")
                                  .arg(QLatin1String(Case.storedName))
                                  .arg(Case.storedDailyRewardState);
        Fixture.Uploader.onFinished(true, QJsonDocument::fromJson(Reply.toUtf8()));
        ASSERT_EQ(Fixture.Uploader.characters().size(), 1u) << Case.name;

        const auto pSession = std::make_shared<TPlayedCharacterSession>();
        pSession->pPlayerData->setLevel(23);
        pSession->pPlayerData->setVocation(2);
        if (Case.storage != ERewardStorage::None) {
            pSession->pDailyRewardStorage = std::make_shared<zarno::dailyreward::TDailyRewardStorage>();
            pSession->pDailyRewardStorage->setDailyRewardReadyToPickUp(Case.storage == ERewardStorage::RewardWaits);
        }
        Fixture.Uploader.setGameSession(pSession);
        Fixture.Uploader.updateCharacterFromGameSession();

        const TCharacterEntry& Entry = Fixture.Uploader.characters().front();
        EXPECT_EQ(Entry.Level, Case.expectedLevel) << Case.name;
        EXPECT_EQ(Entry.DailyRewardState, Case.expectedDailyRewardState) << Case.name;
        EXPECT_EQ(Entry.Vocation, Case.expectedLevel == 23 ? qtTrId("paladin") : QStringLiteral("None")) << Case.name;
    }
}

// When the session goes, its last state is kept in the list before the session is forgotten.
TEST(LoginRequestUploader, TheSessionsLastStateIsKeptWhenItGoes)
{
    TUploader Fixture(QUrl(QStringLiteral("https://login.example.org/login")));
    Fixture.Uploader.onFinished(true, QJsonDocument::fromJson(R"({"playdata": {"worlds": [], "characters": [
        {"name": "Velmora Quint", "worldid": 1, "level": 8, "dailyrewardstate": 1}]}})"));
    const auto pSession = std::make_shared<TPlayedCharacterSession>();
    pSession->pPlayerData->setLevel(9);
    pSession->pDailyRewardStorage = std::make_shared<zarno::dailyreward::TDailyRewardStorage>();
    Fixture.Uploader.setGameSession(pSession);

    Fixture.Uploader.setGameSession(nullptr);
    pSession->pPlayerData->setLevel(10);
    Fixture.Uploader.updateCharacterFromGameSession();

    EXPECT_EQ(Fixture.Uploader.characters().front().Level, 9);
    EXPECT_EQ(Fixture.Uploader.characters().front().DailyRewardState, 0);
}
