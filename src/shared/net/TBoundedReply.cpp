/*
 * Gathers a reply's body piece by piece and gives up on it once it grows too large or takes too
 * long. The size check in onReadyRead and the watchdog both go through end(), which records a
 * reason and aborts; that leads into onFinished, where finished is emitted. The recorded code
 * marks the reply as ended, so later pieces are ignored.
 */
#include "shared/net/TBoundedReply.h"

#include "shared/SharedLogging.h"
#include "shared/net/TTransferWatchdog.h"
#include "shared/platform/IClockService.h"

#include <QNetworkRequest>

#include <utility>

namespace shared {

TBoundedReply::TBoundedReply(QNetworkReply* pReply, std::shared_ptr<IClockService> pClock, qint64 MaximumReplySize,
    int TransferTimeoutMs, QObject* pParent)
    : QObject(pParent)
    , m_pReply(pReply)
    , m_MaximumReplySize(MaximumReplySize)
    , m_pWatchdog(new TTransferWatchdog(std::move(pClock), this))
{
    pReply->setReadBufferSize(ReadAheadBytes);
    connect(pReply, &QNetworkReply::readyRead, this, &TBoundedReply::onReadyRead);
    connect(pReply, &QNetworkReply::finished, this, &TBoundedReply::onFinished);
    connect(m_pWatchdog, &TTransferWatchdog::expired, this,
        [this] { end(QNetworkReply::TimeoutError, QStringLiteral("Request timed out")); });
    m_pWatchdog->watch(pReply, TransferTimeoutMs);
}

TBoundedReply::~TBoundedReply() = default;

QByteArray TBoundedReply::takeBody()
{
    return std::exchange(m_Body, QByteArray());
}

void TBoundedReply::onReadyRead()
{
    if (!m_pReply || wasEnded()) {
        return;
    }
    m_Body.append(m_pReply->readAll());
    // Without a Content-Length header this is 0 and only received bytes count. A body of exactly
    // the cap passes.
    const qint64 AnnouncedSize = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (m_Body.size() > m_MaximumReplySize || AnnouncedSize > m_MaximumReplySize) {
        end(QNetworkReply::UnknownContentError, QStringLiteral("Reply too large"));
    }
}

void TBoundedReply::onFinished()
{
    m_pWatchdog->forget(m_pReply);
    if (!wasEnded() && m_pReply) {
        // The last piece may come with the end of the reply, without a readyRead of its own.
        m_Body.append(m_pReply->readAll());
        // The reply has stopped running by now, so end() would return without effect; code and
        // text are set directly.
        if (m_Body.size() > m_MaximumReplySize) {
            m_EndedCode = QNetworkReply::UnknownContentError;
            m_EndedText = QStringLiteral("Reply too large");
        }
    }
    if (wasEnded()) {
        m_Body.clear();
    }
    Q_EMIT finished();
}

void TBoundedReply::end(QNetworkReply::NetworkError Code, const QString& Text)
{
    if (!m_pReply || !m_pReply->isRunning() || wasEnded()) {
        return;
    }
    qCWarning(lcShared).noquote() << "Post to" << m_pReply->url().host() << "ended:" << Text;
    // Set before abort(), because onFinished runs inside that call and needs the code to recognise
    // the reply as ended.
    m_EndedCode = Code;
    m_EndedText = Text;
    m_Body.clear();
    // Finishes the reply at once, which reports it through onFinished.
    m_pReply->abort();
}

} // namespace shared
