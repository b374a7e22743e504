/*
 * Packs session, character and progress text into a JSON object and hands it to the base class for
 * posting. The outcome comes back through the base's finished signal to onFinished, and a failure
 * leaves as onTutorialProgressError.
 */
#include "tutorial/TTutorialProgressUploader.h"

#include "shared/net/TJsonDocumentHttpPostSender.h"

#include <QJsonObject>

namespace zarno::tutorial {

TTutorialProgressUploader::TTutorialProgressUploader(const QUrl& WebServiceUrl, const QString& ClientSessionId,
    const QString& CharacterName, QObject* pParent, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_WebServiceUrl(WebServiceUrl)
    , m_ClientSessionId(ClientSessionId)
    , m_CharacterName(CharacterName)
{
    // Connected once here and not in upload, where each further report would add another
    // connection and repeat the error signal.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TTutorialProgressUploader::onFinished);
}

TTutorialProgressUploader::~TTutorialProgressUploader() = default;

void TTutorialProgressUploader::upload(const QString& Progress)
{
    QJsonObject Report;
    Report.insert(QStringLiteral("clientsessionid"), m_ClientSessionId);
    Report.insert(QStringLiteral("charactername"), m_CharacterName);
    Report.insert(QStringLiteral("progress"), Progress);
    // The qualified name calls the base's upload directly, without virtual dispatch.
    TJsonDocumentUploaderBase::upload(m_WebServiceUrl, QJsonDocument(Report));
}

void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    // The service's answer carries nothing the tutorial needs.
    Q_UNUSED(ReplyFromServerJD)
    if (!UploadSuccessful)
        Q_EMIT onTutorialProgressError();
}

} // namespace zarno::tutorial
