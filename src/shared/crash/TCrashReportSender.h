#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <memory>

class QByteArray;
class QHttpMultiPart;
class QNetworkReply;
class QUrl;

namespace shared {

class TCrashReportData;

// Uploads a pending crash report as a multipart form: the dump and the session recording when a full report
// is sent, then one text part per report field.
class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    TCrashReportSender(
        const QString& DumpFilePath, const QString& SessionFilePath, std::shared_ptr<TCrashReportData> pReportData);
    ~TCrashReportSender() override;

    void send(const QUrl& Url, bool IncludeDumpFiles, const QByteArray& DumpData, const QByteArray& SessionData);
    // Where the dump and its recorded session lie, for reading them before a full report is sent.
    const QString& dumpFilePath() const { return m_DumpFilePath; }
    const QString& sessionFilePath() const { return m_SessionFilePath; }

public Q_SLOTS:
    void onCrashReportSendingFinished(const QNetworkReply* pServerReply);

private:
    QNetworkAccessManager m_NetworkAccessManager;
    QString m_DumpFilePath;
    QString m_SessionFilePath;
    std::shared_ptr<TCrashReportData> m_pReportData;
    std::unique_ptr<QHttpMultiPart> m_pMultiPart;
};

} // namespace shared
