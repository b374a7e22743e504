#include "shared/net/TJsonDocumentHttpPostSender.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::make_shared<QNetworkAccessManager>())
{
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
        &TJsonDocumentHttpPostSender::onFinished);
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired, this,
        &TJsonDocumentHttpPostSender::authenticationRequired);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender() = default;

void TJsonDocumentHttpPostSender::send(const QUrl& Url, const QJsonDocument& Document)
{
    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    Request.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArrayLiteral("form-data; name=\"metadata\""));
    m_PendingReplies.emplace_back(m_pNetworkAccessManager->post(Request, Document.toJson(QJsonDocument::Compact)));
}

namespace {

const char* const SupersededReplyProperty = "supersededByALaterPost";

} // namespace

void TJsonDocumentHttpPostSender::abortPendingRequests()
{
    // Aborting finishes a reply at once, which re-enters onFinished: work on a copy.
    const std::vector<QPointer<QNetworkReply>> Pending = std::move(m_PendingReplies);
    m_PendingReplies.clear();
    for (const QPointer<QNetworkReply>& pReply : Pending) {
        if (pReply && pReply->isRunning()) {
            pReply->setProperty(SupersededReplyProperty, true);
            pReply->abort();
        }
    }
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    m_PendingReplies.erase(
        std::remove(m_PendingReplies.begin(), m_PendingReplies.end(), Reply), m_PendingReplies.end());
    if (Reply->property(SupersededReplyProperty).toBool()) {
        Reply->deleteLater();
        return;
    }
    const QNetworkReply::NetworkError Code = Reply->error();
    const QByteArray Body = Reply->readAll();
    const QString Text = Reply->errorString();
    Q_EMIT finished(Code, Text, Body);
    Reply->deleteLater();
}

} // namespace shared
