#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <deque>
#include <memory>

class QAbstractNetworkCache;

namespace shared {

class IClockService;
class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;
class TTransferWatchdog;

// Downloads whole files over HTTP(S), at most a given number at a time, and reports each URL's
// outcome by signal. A URL is waiting, running or absent; asking again for a running URL starts
// nothing new, asking again for a waiting one moves it in the queue.
class TDownloadPool : public QObject
{
    Q_OBJECT

public:
    // Bounds of every transfer unless its user sets its own: a reply larger than this, or one not finished within
    // the timeout, fails (QNetworkReply::UnknownContentError "Reply too large", QNetworkReply::TimeoutError
    // "Transfer timed out") instead of growing or waiting without end.
    static constexpr qint64 DefaultMaximumReplySize = 32 * 1024 * 1024;
    static constexpr int DefaultTransferTimeoutMs = 60000;
    // How far Qt's network thread may read ahead of the pool: a fast reply waits in the socket instead of piling up
    // in memory faster than the pool counts it.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    TDownloadPool(int MaxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> pNetworkAccessManager,
        QObject* pParent = nullptr);
    ~TDownloadPool() override;

    // Queues at the back. URLs that are not absolute http or https URLs fail at once with "Invalid URL".
    virtual void download(const QUrl& Url);
    // Queues at the front. Relative URLs are passed on and fail in the network layer; other schemes
    // than http and https fail at once with "Invalid URL".
    virtual void downloadWithPriority(const QUrl& Url);
    // A limit of 0 or below starts nothing; lowering it never cancels running transfers.
    virtual void setMaxConcurrentDownloads(int MaxConcurrentDownloads);
    virtual int maxConcurrentDownloads() const;
    virtual int activeDownloadCount() const;
    // Running plus waiting.
    virtual int downloadCount() const;
    virtual void setCache(QAbstractNetworkCache* pCache);
    // For transfers started afterwards.
    void setMaximumReplySize(qint64 Bytes);
    void setTransferTimeout(int Milliseconds);
    // The clock the timeouts are measured on; by default a monotonic clock of the pool's own.
    void setClock(std::shared_ptr<IClockService> pClock);

Q_SIGNALS:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qint64 BytesReceivedFromRequest);

private:
    bool refuseUnsafeScheme(const QUrl& Url);
    void enqueue(const QUrl& Url, bool AtFront);
    void startNextDownloads();
    void startDownload(const QUrl& Url);
    bool takeRunning(QNetworkReplyWrapper* pReply);
    void onReadyRead(QNetworkReplyWrapper* pReply);
    void onProgress(QNetworkReplyWrapper* pReply, qint64 BytesReceived);
    void onError(QNetworkReplyWrapper* pReply);
    void onFinished(QNetworkReplyWrapper* pReply);
    void abortTransfer(QNetworkReplyWrapper* pReply, QNetworkReply::NetworkError Code, const QString& Reason);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pNetworkAccessManager;
    QMap<QUrl, QNetworkReplyWrapper*> m_RunningDownloads;
    // What each running transfer has received so far, read as it arrives so that the size cap counts every byte.
    QHash<QNetworkReplyWrapper*, QByteArray> m_ReceivedData;
    int m_MaxConcurrentDownloads;
    std::deque<QUrl> m_WaitingUrls;
    qint64 m_MaximumReplySize = DefaultMaximumReplySize;
    int m_TransferTimeoutMs = DefaultTransferTimeoutMs;
    TTransferWatchdog* m_pWatchdog;
};

} // namespace shared
