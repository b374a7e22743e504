/*
 * Wraps the account, the client identifier and the encoded options in one JSON object and hands it
 * to the shared uploader for an HTTP post. A flag in the object stops further calls once a
 * document has been handed over.
 */
#include "config/TClientOptionsUploader.h"

#include "config/ConfigLogging.h"
#include "shared/crash/ClientIdentity.h"
#include "shared/net/SecureServiceUrl.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::config {

namespace {

const int CLIENT_OPTIONS_DATA_TYPE = 4;

} // namespace

TClientOptionsUploader::TClientOptionsUploader(const QUrl& Url)
    : m_Url(Url)
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr)))
{
}

TClientOptionsUploader::~TClientOptionsUploader() = default;

void TClientOptionsUploader::upload(const QString& Account, const QByteArray& Options)
{
    if (m_Sent) {
        return;
    }
    // The options go with the login's e-mail address: encrypted, or to this machine only.
    if (!zarno::shared::isSecureServiceUrl(m_Url)) {
        qCWarning(lcConfig) << "Options not uploaded: the tracking service is not reached over https";
        return;
    }
    QJsonObject Object;
    Object.insert(QStringLiteral("dataType"), CLIENT_OPTIONS_DATA_TYPE);
    Object.insert(QStringLiteral("clientID"), ::shared::clientIdentifier());
    Object.insert(QStringLiteral("account"), Account);
    Object.insert(QStringLiteral("config"), QString::fromUtf8(Options));
    m_pUploader->upload(m_Url, QJsonDocument(Object));
    // Set after the hand-over without looking at how the request ends, so a failed transfer is not
    // repeated by this object. A call turned away above because of its URL does not use up the one
    // sending.
    m_Sent = true;
}

} // namespace zarno::config
