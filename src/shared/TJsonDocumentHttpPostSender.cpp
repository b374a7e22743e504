/*
 * Posts JSON documents over HTTP and reports each outcome by signal. A send returns at once; the
 * reply arrives later through the network manager's finished signal, so the event loop must be
 * running. Several sends may be in flight together, and the outcome does not say which one it
 * belongs to.
 */
#include "shared/TJsonDocumentHttpPostSender.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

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
    m_pNetworkAccessManager->post(Request, Document.toJson(QJsonDocument::Compact));
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    // Failed requests come through here too, so receivers must check the code before using the
    // body.
    const QNetworkReply::NetworkError Code = Reply->error();
    const QByteArray Body = Reply->readAll();
    const QString Text = Reply->errorString();
    Q_EMIT finished(Code, Text, Body);
    // The receiver of a reply has to dispose of it. Deferred deletion is needed because the reply
    // may still be in use further up the call stack.
    Reply->deleteLater();
}

} // namespace shared
