#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

class QByteArray;
class QHttpMultiPart;
class QNetworkReply;
class QUrl;

namespace shared {

class IClockService;
class TBoundedReply;
class TCrashReportData;

// Uploads a pending crash report as a multipart form: the dump and the session recording when a full report
// is sent, then one text part per report field. The report holds personal data (the last seconds of the server's
// traffic): it goes out encrypted or to this machine only, and the upload has the bounds of every post.
class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    TCrashReportSender(
        const QString& DumpFilePath, const QString& SessionFilePath, std::shared_ptr<TCrashReportData> pReportData);
    ~TCrashReportSender() override;

    void send(const QUrl& Url, bool IncludeDumpFiles, const QByteArray& DumpData, const QByteArray& SessionData);
    // The clock the upload's timeout runs on; by default a monotonic clock of its own.
    void setClock(std::shared_ptr<IClockService> pClock) { m_pClock = std::move(pClock); }
    // Where the dump and its recorded session lie, for reading them before a full report is sent.
    const QString& dumpFilePath() const { return m_DumpFilePath; }
    const QString& sessionFilePath() const { return m_SessionFilePath; }

private:
    void onCrashReportSendingFinished(QNetworkReply* pServerReply, TBoundedReply* pBounds);

    QNetworkAccessManager m_NetworkAccessManager;
    QString m_DumpFilePath;
    QString m_SessionFilePath;
    std::shared_ptr<TCrashReportData> m_pReportData;
    std::unique_ptr<QHttpMultiPart> m_pMultiPart;
    std::shared_ptr<IClockService> m_pClock;
};

} // namespace shared
