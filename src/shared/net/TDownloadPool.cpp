#include "shared/net/TDownloadPool.h"

#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/net/QNetworkReplyWrapper.h"
#include "shared/net/TTransferWatchdog.h"
#include "shared/platform/IClockService.h"
#include "shared/SharedLogging.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace shared {

namespace {

const QString INVALID_URL = QStringLiteral("Invalid URL");
const QString REPLY_TOO_LARGE = QStringLiteral("Reply too large");
const QString TRANSFER_TIMED_OUT = QStringLiteral("Transfer timed out");

// The replies report from Qt's delivery of their signals: a failing receiver is logged here, and the pool goes on
// with its queue.
void emitGuardedOfDownloadPool(const char* pWhat, const std::function<void()>& Emit)
{
    try {
        Emit();
    } catch (const std::exception& Exception) {
        qCCritical(lcShared) << "A receiver of" << pWhat << "failed:" << Exception.what();
    } catch (...) {
        qCCritical(lcShared) << "A receiver of" << pWhat << "failed";
    }
}

} // namespace

TDownloadPool::TDownloadPool(
    int MaxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> pNetworkAccessManager, QObject* pParent)
    : QObject(pParent)
    , m_pNetworkAccessManager(std::move(pNetworkAccessManager))
    , m_MaxConcurrentDownloads(MaxConcurrentDownloads)
    , m_pWatchdog(new TTransferWatchdog(nullptr, this))
{
    connect(m_pWatchdog, &TTransferWatchdog::expired, this, [this](QObject* pTransfer) {
        abortTransfer(static_cast<QNetworkReplyWrapper*>(pTransfer), QNetworkReply::TimeoutError, TRANSFER_TIMED_OUT);
    });
    if (m_pNetworkAccessManager) {
        m_pNetworkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
}

TDownloadPool::~TDownloadPool()
{
    // Nobody is left to take the results: stop the transfers instead of letting them run on.
    const auto Running = m_RunningDownloads;
    m_RunningDownloads.clear();
    m_ReceivedData.clear();
    for (QNetworkReplyWrapper* pWrapper : Running) {
        disconnect(pWrapper, nullptr, this, nullptr);
        if (auto* pReply = qobject_cast<QNetworkReply*>(pWrapper->parent())) {
            pReply->abort();
            pReply->deleteLater();
        }
    }
}

// Server-supplied URLs end up here: anything but http and https (file, qrc, ftp...) could read
// local files or reach other services, so such URLs are refused before any request is made.
bool TDownloadPool::refuseUnsafeScheme(const QUrl& Url)
{
    const QString Scheme = Url.scheme().toLower();
    if (Url.isRelative() || Scheme == QLatin1String("http") || Scheme == QLatin1String("https")) {
        return false;
    }
    Q_EMIT failed(Url, QNetworkReply::ProtocolInvalidOperationError, INVALID_URL);
    return true;
}

void TDownloadPool::download(const QUrl& Url)
{
    const QUrl Strict(Url.toString(), QUrl::StrictMode);
    if (!Strict.isValid() || Strict.isRelative()) {
        Q_EMIT failed(Url, QNetworkReply::ProtocolInvalidOperationError, INVALID_URL);
        return;
    }
    if (refuseUnsafeScheme(Url)) {
        return;
    }
    enqueue(Url, false);
}

void TDownloadPool::downloadWithPriority(const QUrl& Url)
{
    if (refuseUnsafeScheme(Url)) {
        return;
    }
    enqueue(Url, true);
}

void TDownloadPool::enqueue(const QUrl& Url, bool AtFront)
{
    m_WaitingUrls.erase(std::remove(m_WaitingUrls.begin(), m_WaitingUrls.end(), Url), m_WaitingUrls.end());
    if (m_RunningDownloads.contains(Url)) {
        return; // the running transfer reports for it
    }
    if (AtFront) {
        m_WaitingUrls.push_front(Url);
    } else {
        m_WaitingUrls.push_back(Url);
    }
    startNextDownloads();
}

void TDownloadPool::setMaxConcurrentDownloads(int MaxConcurrentDownloads)
{
    m_MaxConcurrentDownloads = MaxConcurrentDownloads;
    if (MaxConcurrentDownloads > 0) {
        startNextDownloads();
    }
}

int TDownloadPool::maxConcurrentDownloads() const
{
    return m_MaxConcurrentDownloads;
}

int TDownloadPool::activeDownloadCount() const
{
    return m_RunningDownloads.size();
}

int TDownloadPool::downloadCount() const
{
    return m_RunningDownloads.size() + static_cast<int>(m_WaitingUrls.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache* pCache)
{
    if (m_pNetworkAccessManager) {
        m_pNetworkAccessManager->setCache(pCache);
    }
}

void TDownloadPool::setMaximumReplySize(qint64 Bytes)
{
    m_MaximumReplySize = Bytes;
}

void TDownloadPool::setTransferTimeout(int Milliseconds)
{
    m_TransferTimeoutMs = Milliseconds;
}

void TDownloadPool::setClock(std::shared_ptr<IClockService> pClock)
{
    m_pWatchdog->setClock(std::move(pClock));
}

void TDownloadPool::startNextDownloads()
{
    while (!m_WaitingUrls.empty() && activeDownloadCount() < m_MaxConcurrentDownloads) {
        const QUrl Url = m_WaitingUrls.front();
        m_WaitingUrls.pop_front();
        startDownload(Url);
    }
}

void TDownloadPool::startDownload(const QUrl& Url)
{
    QNetworkReplyWrapper* pReply
        = m_pNetworkAccessManager ? m_pNetworkAccessManager->get(QNetworkRequest(Url)) : nullptr;
    if (!pReply) {
        qCWarning(lcShared) << "No network access for" << Url;
        // Also reached from a finished reply's delivery, when the next waiting download starts.
        emitGuardedOfDownloadPool("failed",
            [&] { Q_EMIT failed(Url, QNetworkReply::UnknownNetworkError, QStringLiteral("No network access")); });
        return;
    }
    connect(pReply, &QNetworkReplyWrapper::finished, this, [this, pReply] { onFinished(pReply); });
    connect(pReply, qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error), this,
        [this, pReply] { onError(pReply); });
    pReply->setReadBufferSize(ReadAheadBytes);
    connect(pReply, &QNetworkReplyWrapper::readyRead, this, [this, pReply] { onReadyRead(pReply); });
    connect(pReply, &QNetworkReplyWrapper::progress, this,
        [this, pReply](qint64 BytesReceived) { onProgress(pReply, BytesReceived); });
    m_pWatchdog->watch(pReply, m_TransferTimeoutMs);
    m_RunningDownloads.insert(Url, pReply);
    m_ReceivedData.insert(pReply, QByteArray());
}

// Each piece is taken from the reply as it arrives and counted here: the transfer ends at the first piece past the
// cap, and with the read-ahead limit Qt never holds more than that limit, however fast the data comes in.
void TDownloadPool::onReadyRead(QNetworkReplyWrapper* pReply)
{
    const auto Found = m_ReceivedData.find(pReply);
    if (Found == m_ReceivedData.end()) {
        return;
    }
    Found->append(pReply->readAll());
    if (Found->size() > m_MaximumReplySize) {
        abortTransfer(pReply, QNetworkReply::UnknownContentError, REPLY_TOO_LARGE);
    }
}

void TDownloadPool::onProgress(QNetworkReplyWrapper* pReply, qint64 BytesReceived)
{
    if (!m_ReceivedData.contains(pReply)) {
        return; // ended meanwhile
    }
    const QUrl Url = pReply->url();
    emitGuardedOfDownloadPool("progress", [&] { Q_EMIT progress(Url, BytesReceived); });
}

void TDownloadPool::abortTransfer(QNetworkReplyWrapper* pReply, QNetworkReply::NetworkError Code, const QString& Reason)
{
    const QUrl Url = pReply->url();
    if (!takeRunning(pReply)) {
        return;
    }
    // The reply's own error and finished signals of the abort must not report it a second time.
    disconnect(pReply, nullptr, this, nullptr);
    qCWarning(lcShared).noquote() << "Download from" << Url.host() << "ended:" << Reason;
    pReply->abort();
    if (QObject* pNetworkReply = pReply->parent()) {
        pNetworkReply->deleteLater();
    } else {
        pReply->deleteLater();
    }
    emitGuardedOfDownloadPool("failed", [&] { Q_EMIT failed(Url, Code, Reason); });
    startNextDownloads();
}

bool TDownloadPool::takeRunning(QNetworkReplyWrapper* pReply)
{
    // Only this reply's own entry: after a failure the same URL may already run again in a new transfer.
    const auto Found = m_RunningDownloads.find(pReply->url());
    if (Found == m_RunningDownloads.end() || Found.value() != pReply) {
        return false;
    }
    m_RunningDownloads.erase(Found);
    m_ReceivedData.remove(pReply);
    m_pWatchdog->forget(pReply);
    return true;
}

void TDownloadPool::onError(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    if (takeRunning(pReply)) {
        emitGuardedOfDownloadPool("failed", [&] { Q_EMIT failed(Url, pReply->error(), pReply->errorString()); });
        startNextDownloads();
    }
}

void TDownloadPool::onFinished(QNetworkReplyWrapper* pReply)
{
    const QUrl Url = pReply->url();
    QByteArray Data = m_ReceivedData.value(pReply);
    if (takeRunning(pReply)) {
        if (pReply->error() != QNetworkReply::NoError) {
            emitGuardedOfDownloadPool("failed", [&] { Q_EMIT failed(Url, pReply->error(), pReply->errorString()); });
        } else {
            // The last piece may come with the end of the reply, without a readyRead of its own.
            Data.append(pReply->readAll());
            if (Data.size() > m_MaximumReplySize) {
                emitGuardedOfDownloadPool(
                    "failed", [&] { Q_EMIT failed(Url, QNetworkReply::UnknownContentError, REPLY_TOO_LARGE); });
            } else {
                emitGuardedOfDownloadPool("success", [&] { Q_EMIT success(Url, Data); });
            }
        }
        startNextDownloads();
    }
    if (QObject* pNetworkReply = pReply->parent()) {
        pNetworkReply->deleteLater();
    } else {
        pReply->deleteLater();
    }
}

} // namespace shared
