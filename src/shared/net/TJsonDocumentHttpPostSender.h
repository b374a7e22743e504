#pragma once

#include <QAuthenticator>
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QJsonDocument;
class QNetworkAccessManager;
class QUrl;

namespace shared {

// Posts a JSON document to a web service and hands back the raw reply. Every sender has its own network
// access manager; several posts may be in flight, and each finished reply gives one `finished`.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    explicit TJsonDocumentHttpPostSender(QObject* pParent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    // POSTs the document as compact JSON with Content-Type "application/json".
    virtual void send(const QUrl& Url, const QJsonDocument& Document);
    // Aborts every post still in flight; their replies never reach `finished`, so that only a later post is
    // answered.
    virtual void abortPendingRequests();

Q_SIGNALS:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public Q_SLOTS:
    void onFinished(QNetworkReply* Reply);

private:
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::vector<QPointer<QNetworkReply>> m_PendingReplies;
};

} // namespace shared
