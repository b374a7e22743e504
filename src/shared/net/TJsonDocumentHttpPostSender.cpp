#include "shared/net/TJsonDocumentHttpPostSender.h"

#include "shared/net/TTransferWatchdog.h"
#include "shared/platform/IClockService.h"
#include "shared/SharedLogging.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::make_shared<QNetworkAccessManager>())
    , m_pWatchdog(new TTransferWatchdog(nullptr, this))
{
    connect(m_pWatchdog, &TTransferWatchdog::expired, this, [this](QObject* pTransfer) {
        endReply(static_cast<QNetworkReply*>(pTransfer), QNetworkReply::TimeoutError,
            QStringLiteral("Request timed out"));
    });
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
        &TJsonDocumentHttpPostSender::onFinished);
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired, this,
        &TJsonDocumentHttpPostSender::authenticationRequired);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender() = default;

namespace {

const char* const SupersededReplyProperty = "supersededByALaterPost";
// Set on a reply this sender ended itself: the error code and text it reports instead of the abort's.
const char* const EndedReplyCodeProperty = "endedWithErrorCode";
const char* const EndedReplyTextProperty = "endedWithErrorText";
// The size cap in force when the post was sent: every check of that reply counts against it, so that a cap changed
// while the reply is on its way neither lets it through nor ends it halfway.
const char* const MaximumReplySizeProperty = "maximumReplySize";

qint64 maximumReplySizeOf(const QNetworkReply* pReply)
{
    return pReply->property(MaximumReplySizeProperty).toLongLong();
}

} // namespace

void TJsonDocumentHttpPostSender::setMaximumReplySize(qint64 Bytes)
{
    m_MaximumReplySize = Bytes;
}

void TJsonDocumentHttpPostSender::setTransferTimeout(int Milliseconds)
{
    m_TransferTimeoutMs = Milliseconds;
}

void TJsonDocumentHttpPostSender::setClock(std::shared_ptr<IClockService> pClock)
{
    m_pWatchdog->setClock(std::move(pClock));
}

void TJsonDocumentHttpPostSender::send(const QUrl& Url, const QJsonDocument& Document)
{
    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    Request.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArrayLiteral("form-data; name=\"metadata\""));
    QNetworkReply* pReply = m_pNetworkAccessManager->post(Request, Document.toJson(QJsonDocument::Compact));
    pReply->setReadBufferSize(ReadAheadBytes);
    pReply->setProperty(MaximumReplySizeProperty, m_MaximumReplySize);
    connect(pReply, &QNetworkReply::readyRead, this, [this, pReply] { onReadyRead(pReply); });
    m_pWatchdog->watch(pReply, m_TransferTimeoutMs);
    m_PendingReplies.emplace_back(pReply);
    m_ReceivedBodies.insert(pReply, QByteArray());
}

// Each piece is taken from the reply as it arrives and counted here: the post ends at the first piece past the cap
// (or at once when the reply announces a larger length), and with the read-ahead limit Qt never holds more than that
// limit, however fast the data comes in.
void TJsonDocumentHttpPostSender::onReadyRead(QNetworkReply* pReply)
{
    const auto Found = m_ReceivedBodies.find(pReply);
    if (Found == m_ReceivedBodies.end() || pReply->property(EndedReplyCodeProperty).isValid()) {
        return;
    }
    Found->append(pReply->readAll());
    const qint64 AnnouncedSize = pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const qint64 MaximumReplySize = maximumReplySizeOf(pReply);
    if (Found->size() > MaximumReplySize || AnnouncedSize > MaximumReplySize) {
        endReply(pReply, QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
    }
}

void TJsonDocumentHttpPostSender::endReply(
    QNetworkReply* pReply, QNetworkReply::NetworkError Code, const QString& Reason)
{
    if (!pReply->isRunning() || pReply->property(EndedReplyCodeProperty).isValid()) {
        return;
    }
    qCWarning(lcShared).noquote() << "Post to" << pReply->url().host() << "ended:" << Reason;
    pReply->setProperty(EndedReplyCodeProperty, static_cast<int>(Code));
    pReply->setProperty(EndedReplyTextProperty, Reason);
    // Finishes the reply at once, which reports it through onFinished.
    pReply->abort();
}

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
    m_pWatchdog->forget(Reply);
    // The last piece may come with the end of the reply, without a readyRead of its own.
    const QByteArray Body = m_ReceivedBodies.take(Reply) + Reply->readAll();
    m_PendingReplies.erase(
        std::remove(m_PendingReplies.begin(), m_PendingReplies.end(), Reply), m_PendingReplies.end());
    if (Reply->property(SupersededReplyProperty).toBool()) {
        Reply->deleteLater();
        return;
    }
    // The last piece is counted too.
    if (!Reply->property(EndedReplyCodeProperty).isValid() && Body.size() > maximumReplySizeOf(Reply)) {
        Reply->setProperty(EndedReplyCodeProperty, static_cast<int>(QNetworkReply::UnknownContentError));
        Reply->setProperty(EndedReplyTextProperty, QStringLiteral("Reply too large"));
    }
    if (Reply->property(EndedReplyCodeProperty).isValid()) {
        const auto Code = static_cast<QNetworkReply::NetworkError>(Reply->property(EndedReplyCodeProperty).toInt());
        Q_EMIT finished(Code, Reply->property(EndedReplyTextProperty).toString(), QByteArray());
        Reply->deleteLater();
        return;
    }
    const QNetworkReply::NetworkError Code = Reply->error();
    const QString Text = Reply->errorString();
    Q_EMIT finished(Code, Text, Body);
    Reply->deleteLater();
}

} // namespace shared
