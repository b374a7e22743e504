#pragma once

#include "support/TFakeHttpResponse.h"
#include "support/TFakeHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace testsupport {

// The account-creation web service of our own on 127.0.0.1: one POST route whose JSON "type" (status, e-mail
// check) or "Type" (the other four operations) names the operation; the other spelling is answered 400. Every
// operation answers by default like a willing service (checks echo the value they refer to); a test replaces the
// answer of one operation, with any status, body or delay. Also serves the two reCAPTCHA pages of our own and the
// web-channel script the interactive page loads.
class TFakeAccountCreationService : public QObject
{
    Q_OBJECT

public:
    using TReplyHandler = std::function<TFakeHttpResponse(const QJsonObject& Request)>;

    static const QString Status;
    static const QString CheckEMail;
    static const QString CheckPassword;
    static const QString GenerateName;
    static const QString CheckName;
    static const QString CreateAccount;

    explicit TFakeAccountCreationService(QObject* pParent = nullptr);
    ~TFakeAccountCreationService() override;

    bool listen();
    QUrl serviceUrl() const;
    // Sets window.v3Token when loaded and defines execCreateAccount(), which counts its calls in window.execCalls.
    QUrl scorePageUrl() const;
    // Its function imnotarobot() opens the web channel and hands "local-challenge-token" to
    // callbackObject.imnotarobotCallback.
    QUrl challengePageUrl() const;
    // The two pages answer only after this many milliseconds.
    void setPageDelay(int DelayMs) { m_PageDelayMs = DelayMs; }
    // The bytes of qwebchannel.js the challenge page loads (from the test program's Qt resources).
    void setWebChannelScript(const QByteArray& Script);

    // A JSON body with status 200 (or the given one), answered after DelayMs.
    static TFakeHttpResponse json(const QJsonObject& Body, int Status = 200, int DelayMs = 0);
    void setReply(const QString& Operation, const TFakeHttpResponse& Response);
    void setReplyHandler(const QString& Operation, TReplyHandler Handler);

    // Request bodies of one operation, in arrival order.
    QList<QJsonObject> requests(const QString& Operation) const;
    int requestCount() const;
    TFakeHttpServer& server() { return m_Server; }

private:
    TFakeHttpResponse answer(const TFakeHttpRequest& Request);
    static TFakeHttpResponse defaultReply(const QString& Operation, const QJsonObject& Request);

    TFakeHttpServer m_Server;
    QHash<QString, TReplyHandler> m_Handlers;
    QList<QPair<QString, QJsonObject>> m_Requests;
    QByteArray m_WebChannelScript;
    int m_PageDelayMs = 0;
};

} // namespace testsupport
