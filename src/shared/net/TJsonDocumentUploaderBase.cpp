/*
 * Sends JSON documents through a shared post sender and turns each raw reply into a success flag
 * plus a parsed document. A reply passes three checks in turn: the network error, whether the body
 * parses as JSON, and the service's own errorCode field. The message and code of the latest reply
 * stay in members, set before finished is emitted, so a receiver can read them there.
 */
#include "shared/net/TJsonDocumentUploaderBase.h"

#include "shared/net/TJsonDocumentHttpPostSender.h"

#include <QJsonObject>
#include <QUrl>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(
    QObject* pParent, std::shared_ptr<TJsonDocumentHttpPostSender> pSender)
    : QObject(pParent)
    , m_pSender(std::move(pSender))
{
    if (m_pSender) {
        connect(m_pSender.get(), &TJsonDocumentHttpPostSender::finished, this, &TJsonDocumentUploaderBase::onFinished);
        connect(m_pSender.get(), &TJsonDocumentHttpPostSender::authenticationRequired, this,
            &TJsonDocumentUploaderBase::authenticationRequired);
    }
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase() = default;

void TJsonDocumentUploaderBase::upload(const QUrl& Url, const QJsonDocument& Document)
{
    m_pSender->send(Url, Document);
}

void TJsonDocumentUploaderBase::onFinished(
    QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer)
{
    // Clears the previous reply's outcome. After a network error the code stays 0 and only the
    // message is filled.
    m_ErrorMessage.clear();
    m_ErrorCode = 0;
    QJsonDocument Document;
    bool Successful = false;

    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_ErrorMessage = NetworkErrorString;
    } else {
        QJsonParseError ParseError {};
        const QJsonDocument Parsed = QJsonDocument::fromJson(ReplyFromServer, &ParseError);
        if (ParseError.error != QJsonParseError::NoError) {
            m_ErrorMessage = ParseError.errorString();
            m_ErrorCode = ReplyNotJson;
        } else {
            const QJsonObject Object = Parsed.object();
            // A missing or non-numeric errorCode reads as 0 and counts as success, as does a reply
            // that is a JSON array.
            const int ErrorCode = Object.value(QStringLiteral("errorCode")).toInt();
            if (ErrorCode == 0) {
                Successful = true;
            } else {
                m_ErrorMessage = Object.value(QStringLiteral("errorMessage")).toString();
                m_ErrorCode = ErrorCode;
            }
            // Also handed on when the service reports an error; after a network or parse failure
            // the receiver gets a null document.
            Document = Parsed;
        }
    }
    Q_EMIT finished(Successful, Document);
}

} // namespace shared
