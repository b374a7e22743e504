#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace shared {

class IClockService;
class TTransferWatchdog;

// Holds one reply to the bounds of every post to a web service: a body larger than the cap (or announced larger), or
// a reply not finished within the timeout, ends the reply as failed ("Reply too large", "Request timed out"), so that
// a hostile service cannot fill memory and a silent one cannot keep a request open for the rest of the run. The body
// is taken from the reply as it arrives and counted here; Qt reads only a little ahead of it.
class TBoundedReply : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaximumReplySize = 8 * 1024 * 1024;
    static constexpr int DefaultTransferTimeoutMs = 60000;
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    // Watches pReply from now on; without a clock the timeout runs on a monotonic clock of its own.
    TBoundedReply(QNetworkReply* pReply, std::shared_ptr<IClockService> pClock = nullptr,
        qint64 MaximumReplySize = DefaultMaximumReplySize, int TransferTimeoutMs = DefaultTransferTimeoutMs,
        QObject* pParent = nullptr);
    ~TBoundedReply() override;

    // Once the reply has finished: whether this object ended it, with which code and text.
    bool wasEnded() const { return m_EndedCode != QNetworkReply::NoError; }
    QNetworkReply::NetworkError endedCode() const { return m_EndedCode; }
    const QString& endedText() const { return m_EndedText; }
    // The whole body once the reply has finished; empty for a reply this object ended.
    QByteArray takeBody();

Q_SIGNALS:
    // The reply's own finished, once, also after this object ended it.
    void finished();

private:
    void onReadyRead();
    void onFinished();
    void end(QNetworkReply::NetworkError Code, const QString& Text);

    QPointer<QNetworkReply> m_pReply;
    qint64 m_MaximumReplySize;
    QByteArray m_Body;
    QNetworkReply::NetworkError m_EndedCode = QNetworkReply::NoError;
    QString m_EndedText;
    TTransferWatchdog* m_pWatchdog;
};

} // namespace shared
