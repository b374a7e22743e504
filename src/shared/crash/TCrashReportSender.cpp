/*
 * Builds a multipart form from the dump bytes, session bytes and report fields and posts it, one
 * upload at a time per sender. send() keeps the form in m_pMultiPart, which also serves as the
 * busy flag: the finished handler empties it, and only then does send() accept another report. A
 * TBoundedReply watches the transfer and signals its end, so the handler asks it for the outcome
 * before the network reply. A refused or failed upload is only logged.
 */
#include "shared/crash/TCrashReportSender.h"

#include "shared/SharedLogging.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/net/SecureServiceUrl.h"
#include "shared/net/TBoundedReply.h"
#include "shared/platform/IClockService.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace shared {

namespace {

// Escapes the UTF-8 form of the text, so a quote or line break in it cannot end the quoted header
// value: a"b becomes a%22b.
QByteArray percentEncoded(const QString& Text)
{
    return QUrl::toPercentEncoding(Text);
}

// Sends only the last component of Path, which keeps local directory names out of the form. Name
// goes in unescaped and must contain no quotes.
QHttpPart filePart(const QByteArray& Name, const QString& Path, const QByteArray& Data)
{
    QHttpPart Part;
    Part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    Part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QByteArrayLiteral("form-data; name=\"") + Name + QByteArrayLiteral("\"; filename=\"")
            + percentEncoded(QFileInfo(Path).fileName()) + QByteArrayLiteral("\""));
    Part.setBody(Data);
    return Part;
}

} // namespace

TCrashReportSender::TCrashReportSender(
    const QString& DumpFilePath, const QString& SessionFilePath, std::shared_ptr<TCrashReportData> pReportData)
    : QObject(nullptr)
    , m_DumpFilePath(DumpFilePath)
    , m_SessionFilePath(SessionFilePath)
    , m_pReportData(std::move(pReportData))
{
}

TCrashReportSender::~TCrashReportSender() = default;

void TCrashReportSender::send(
    const QUrl& Url, bool IncludeDumpFiles, const QByteArray& DumpData, const QByteArray& SessionData)
{
    if (m_pMultiPart) {
        // The body in flight must live until its reply has finished; the client sends one report per sender.
        qCWarning(lcShared) << "A crash report upload is already under way.";
        return;
    }
    // Refusing here leaves m_pMultiPart empty, so the sender can still be used with another
    // address.
    if (!zarno::shared::isSecureServiceUrl(Url)) {
        qCWarning(lcShared) << "Crash report not sent: the report service is not reached over https";
        return;
    }
    auto pMultiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    if (IncludeDumpFiles) {
        pMultiPart->append(filePart(QByteArrayLiteral("minidump"), m_DumpFilePath, DumpData));
        if (!SessionData.isEmpty()) {
            pMultiPart->append(filePart(QByteArrayLiteral("sessiondump"), m_SessionFilePath, SessionData));
        }
    }
    // toMap() hands over a copy, so the loop holds no lock while other threads go on setting
    // fields. Without report data the form simply has no field parts.
    const QMap<QString, QString> Fields = m_pReportData ? m_pReportData->toMap() : QMap<QString, QString>();
    for (auto It = Fields.begin(); It != Fields.end(); ++It) {
        QHttpPart Part;
        Part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
        Part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QByteArrayLiteral("form-data; name=\"") + percentEncoded(It.key()) + QByteArrayLiteral("\""));
        Part.setBody(It.value().toUtf8());
        pMultiPart->append(Part);
    }
    // post() does not take ownership of the form and reads it while sending, so the member must
    // hold it beforehand.
    m_pMultiPart = std::move(pMultiPart);
    QNetworkReply* pReply = m_NetworkAccessManager.post(QNetworkRequest(Url), m_pMultiPart.get());
    auto* pBounds = new TBoundedReply(
        pReply, m_pClock, TBoundedReply::DefaultMaximumReplySize, TBoundedReply::DefaultTransferTimeoutMs, this);
    connect(pBounds, &TBoundedReply::finished, this,
        [this, pReply, pBounds] { onCrashReportSendingFinished(pReply, pBounds); });
}

void TCrashReportSender::onCrashReportSendingFinished(QNetworkReply* pServerReply, TBoundedReply* pBounds)
{
    // The transfer is over, so the form can go; this also reopens send().
    m_pMultiPart.reset();
    // The reply's body says nothing the client uses: it is dropped unread.
    const QNetworkReply::NetworkError Error = pBounds->wasEnded() ? pBounds->endedCode() : pServerReply->error();
    if (Error != QNetworkReply::NoError) {
        const QString ErrorText = pBounds->wasEnded() ? pBounds->endedText() : pServerReply->errorString();
        // The status is 0 when no HTTP response arrived, because the missing attribute converts to
        // 0.
        qCCritical(lcShared).noquote()
            << QStringLiteral("Uploading crash report failed: %1 (network error %2, HTTP status %3)")
                   .arg(zarno::shared::networkErrorTextForLog(ErrorText), QString::number(static_cast<int>(Error)),
                       QString::number(pServerReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
    }
    // This runs inside a signal of pBounds, so deletion waits for the event loop.
    pBounds->deleteLater();
    pServerReply->deleteLater();
}

} // namespace shared
