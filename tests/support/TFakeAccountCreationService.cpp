#include "support/TFakeAccountCreationService.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace testsupport {

namespace {

const QString ServicePathOfFakeAccounts = QStringLiteral("/services/account-creation");

QByteArray pageOfFakeAccounts(const char* pScript)
{
    return QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">") + pScript
        + QByteArrayLiteral("</head><body>local check page</body></html>");
}

TFakeHttpResponse htmlOfFakeAccounts(const QByteArray& Body, const QByteArray& Type = "text/html")
{
    TFakeHttpResponse Response;
    Response.headers = { { "Content-Type", Type }, { "Cache-Control", "no-store" } };
    Response.body = Body;
    return Response;
}

} // namespace

const QString TFakeAccountCreationService::Status = QStringLiteral("getaccountcreationstatus");
const QString TFakeAccountCreationService::CheckEMail = QStringLiteral("CheckEMail");
const QString TFakeAccountCreationService::CheckPassword = QStringLiteral("checkpassword");
const QString TFakeAccountCreationService::GenerateName = QStringLiteral("GenerateCharacterName");
const QString TFakeAccountCreationService::CheckName = QStringLiteral("CheckCharacterName");
const QString TFakeAccountCreationService::CreateAccount = QStringLiteral("CreateAccountAndCharacter");

TFakeAccountCreationService::TFakeAccountCreationService(QObject* pParent)
    : QObject(pParent)
{
    m_Server.setRouteHandler(
        "POST", ServicePathOfFakeAccounts, [this](const TFakeHttpRequest& Request) { return answer(Request); });
    m_Server.setRouteHandler("GET", QStringLiteral("/recaptcha-score.html"), [this](const TFakeHttpRequest&) {
        TFakeHttpResponse Page
            = htmlOfFakeAccounts(pageOfFakeAccounts("<script>"
                                                    "window.v3Token = 'local-score-token';"
                                                    "window.execCalls = 0;"
                                                    "function execCreateAccount() { window.execCalls += 1; }"
                                                    "</script>"));
        Page.delayMs = m_PageDelayMs;
        return Page;
    });
    m_Server.setRouteHandler("GET", QStringLiteral("/recaptcha-challenge.html"), [](const TFakeHttpRequest&) {
        return htmlOfFakeAccounts(
            pageOfFakeAccounts("<script src=\"/qwebchannel.js\"></script><script>"
                               "function imnotarobot() {"
                               "  new QWebChannel(qt.webChannelTransport, function(channel) {"
                               "    channel.objects.callbackObject.imnotarobotCallback('local-challenge-token');"
                               "  });"
                               "}"
                               "</script>"));
    });
    m_Server.setRouteHandler("GET", QStringLiteral("/qwebchannel.js"),
        [this](const TFakeHttpRequest&) { return htmlOfFakeAccounts(m_WebChannelScript, "application/javascript"); });
}

TFakeAccountCreationService::~TFakeAccountCreationService() = default;

bool TFakeAccountCreationService::listen()
{
    return m_Server.listen();
}

QUrl TFakeAccountCreationService::serviceUrl() const
{
    return m_Server.url(ServicePathOfFakeAccounts);
}

QUrl TFakeAccountCreationService::scorePageUrl() const
{
    return m_Server.url(QStringLiteral("/recaptcha-score.html"));
}

QUrl TFakeAccountCreationService::challengePageUrl() const
{
    return m_Server.url(QStringLiteral("/recaptcha-challenge.html"));
}

void TFakeAccountCreationService::setWebChannelScript(const QByteArray& Script)
{
    m_WebChannelScript = Script;
}

TFakeHttpResponse TFakeAccountCreationService::json(const QJsonObject& Body, int Status, int DelayMs)
{
    TFakeHttpResponse Response;
    Response.status = Status;
    Response.headers = { { "Content-Type", "application/json" } };
    Response.body = QJsonDocument(Body).toJson(QJsonDocument::Compact);
    Response.delayMs = DelayMs;
    return Response;
}

void TFakeAccountCreationService::setReply(const QString& Operation, const TFakeHttpResponse& Response)
{
    m_Handlers.insert(Operation, [Response](const QJsonObject&) { return Response; });
}

void TFakeAccountCreationService::setReplyHandler(const QString& Operation, TReplyHandler Handler)
{
    m_Handlers.insert(Operation, std::move(Handler));
}

QList<QJsonObject> TFakeAccountCreationService::requests(const QString& Operation) const
{
    QList<QJsonObject> Bodies;
    for (const auto& Request : m_Requests) {
        if (Request.first == Operation) {
            Bodies.append(Request.second);
        }
    }
    return Bodies;
}

int TFakeAccountCreationService::requestCount() const
{
    return m_Requests.size();
}

TFakeHttpResponse TFakeAccountCreationService::answer(const TFakeHttpRequest& Request)
{
    const QJsonObject Body = QJsonDocument::fromJson(Request.body).object();
    // The service spells the operation key "type" for two operations and "Type" for the others.
    const QString Lower = Body.value(QStringLiteral("type")).toString();
    const QString Upper = Body.value(QStringLiteral("Type")).toString();
    const bool LowerKeyed = Lower == Status || Lower == CheckEMail;
    const bool UpperKeyed
        = Upper == CheckPassword || Upper == GenerateName || Upper == CheckName || Upper == CreateAccount;
    if (LowerKeyed == UpperKeyed || Request.header("Content-Type") != "application/json") {
        return json(
            { { QStringLiteral("errorCode"), 1 }, { QStringLiteral("errorMessage"), QStringLiteral("bad") } }, 400);
    }
    const QString Operation = LowerKeyed ? Lower : Upper;
    m_Requests.append({ Operation, Body });
    const auto Handler = m_Handlers.constFind(Operation);
    return Handler != m_Handlers.constEnd() ? (*Handler)(Body) : defaultReply(Operation, Body);
}

TFakeHttpResponse TFakeAccountCreationService::defaultReply(const QString& Operation, const QJsonObject& Request)
{
    if (Operation == Status) {
        return json({ { QStringLiteral("Worlds"), QJsonArray() }, { QStringLiteral("IsCaptchaDeactivated"), true } });
    }
    if (Operation == CheckEMail) {
        return json({ { QStringLiteral("IsValid"), true },
            { QStringLiteral("EMail"), Request.value(QStringLiteral("Email")) } });
    }
    if (Operation == CheckPassword) {
        return json({ { QStringLiteral("Password1"), Request.value(QStringLiteral("Password1")) },
            { QStringLiteral("PasswordValid"), true }, { QStringLiteral("PasswordStrength"), 3 },
            { QStringLiteral("PasswordStrengthColor"), QStringLiteral("#00ff00") },
            { QStringLiteral("PasswordRequirements"),
                QJsonObject { { QStringLiteral("PasswordLength"), true }, { QStringLiteral("InvalidCharacters"), true },
                    { QStringLiteral("HasLowerCase"), true }, { QStringLiteral("HasUpperCase"), true },
                    { QStringLiteral("HasNumber"), true } } } });
    }
    if (Operation == GenerateName) {
        return json({ { QStringLiteral("GeneratedName"), QStringLiteral("Brisk Falwen") } });
    }
    if (Operation == CheckName) {
        return json({ { QStringLiteral("CharacterName"), Request.value(QStringLiteral("CharacterName")) },
            { QStringLiteral("IsAvailable"), true } });
    }
    return json({ { QStringLiteral("Success"), true } });
}

} // namespace testsupport
