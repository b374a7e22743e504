#pragma once

#include <QAuthenticator>
#include <QByteArray>
#include <QHash>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QJsonDocument;
class QNetworkAccessManager;
class QUrl;

namespace shared {

class IClockService;
class TTransferWatchdog;

// Posts a JSON document to a web service and hands back the raw reply. Every sender has its own network
// access manager; several posts may be in flight, and each finished reply gives one `finished`.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    // Bounds of every post: a reply larger than this, or one not finished within the timeout, ends as a failed
    // post (QNetworkReply::UnknownContentError "Reply too large", QNetworkReply::TimeoutError "Request timed
    // out") instead of growing or waiting without end.
    static constexpr qint64 DefaultMaximumReplySize = 8 * 1024 * 1024;
    static constexpr int DefaultTransferTimeoutMs = 60000;
    // How far Qt's network thread may read ahead of the sender: a fast reply waits in the socket instead of piling
    // up in memory faster than the sender counts it.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    explicit TJsonDocumentHttpPostSender(QObject* pParent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    // For posts sent afterwards.
    void setMaximumReplySize(qint64 Bytes);
    void setTransferTimeout(int Milliseconds);
    // The clock the timeouts are measured on; by default a monotonic clock of the sender's own.
    void setClock(std::shared_ptr<IClockService> pClock);

    // POSTs the document as compact JSON with Content-Type "application/json".
    virtual void send(const QUrl& Url, const QJsonDocument& Document);
    // Aborts every post still in flight; their replies never reach `finished`, so that only a later post is
    // answered.
    virtual void abortPendingRequests();

Q_SIGNALS:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public Q_SLOTS:
    void onFinished(QNetworkReply* Reply);

private:
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    void onReadyRead(QNetworkReply* pReply);
    void endReply(QNetworkReply* pReply, QNetworkReply::NetworkError Code, const QString& Reason);

    std::vector<QPointer<QNetworkReply>> m_PendingReplies;
    // What each pending reply has received so far, read as it arrives so that the size cap counts every byte.
    QHash<QNetworkReply*, QByteArray> m_ReceivedBodies;
    qint64 m_MaximumReplySize = DefaultMaximumReplySize;
    int m_TransferTimeoutMs = DefaultTransferTimeoutMs;
    TTransferWatchdog* m_pWatchdog;
};

} // namespace shared
