#pragma once

#include <QAuthenticator>
#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>

class QUrl;

namespace shared {

class TJsonDocumentHttpPostSender;

// Turns the raw reply of a web service into a verdict and a parsed document. The services answer with a JSON
// object whose `errorCode` (absent or 0: success) and `errorMessage` tell how it went; a reply that is not
// JSON counts as error code -100. The error members always describe the last reply handled.
class TJsonDocumentUploaderBase : public QObject
{
    Q_OBJECT

public:
    TJsonDocumentUploaderBase(QObject* pParent, std::shared_ptr<TJsonDocumentHttpPostSender> pSender);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl& Url, const QJsonDocument& Document);

    static constexpr int ReplyNotJson = -100;

    QString errorMessage() const { return m_ErrorMessage; }
    int errorCode() const { return m_ErrorCode; }
    // The error message holds the service's own words (not a network or parse error of the client's).
    bool isServiceRefusal() const { return m_ErrorCode != 0 && m_ErrorCode != ReplyNotJson; }

Q_SIGNALS:
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public Q_SLOTS:
    void onFinished(
        QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);

protected:
    std::shared_ptr<TJsonDocumentHttpPostSender> m_pSender;
    QString m_ErrorMessage;
    qint32 m_ErrorCode = 0;
};

} // namespace shared
