#pragma once

#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

namespace zarno::tutorial {

// Reports how far the player got through the tutorial to the tutorial progress web service. Each report is one
// POST of {"clientsessionid", "charactername", "progress"}; a failed one is signalled and not repeated.
class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    // ClientSessionId identifies this run of the client; it is no credential of the account.
    TTutorialProgressUploader(const QUrl& WebServiceUrl, const QString& ClientSessionId, const QString& CharacterName,
        QObject* pParent, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TTutorialProgressUploader() override;

    using ::shared::TJsonDocumentUploaderBase::upload;
    // Posts the report and returns without waiting for the answer.
    virtual void upload(const QString& Progress);

Q_SIGNALS:
    void onTutorialProgressError();

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_WebServiceUrl;
    QString m_ClientSessionId;
    QString m_CharacterName;
};

} // namespace zarno::tutorial
