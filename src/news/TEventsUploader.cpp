/*
 * Supplies the event schedule from disk while the stored copy is fresh, and otherwise from the web
 * service. An update starts in requestUpdate, which either parses the stored copy at once or posts
 * a request whose result arrives later in onFinished. Both ways end in the updated signal with
 * m_Events, which keeps its previous content when nothing new could be obtained.
 */
#include "news/TEventsUploader.h"

#include "news/EventScheduleJson.h"
#include "news/NewsLogging.h"
#include "shared/net/CachedDocumentTimestamps.h"
#include "shared/platform/IClockService.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QDateTime>
#include <QJsonObject>

#include <exception>

namespace zarno::news {

TEventsUploader::TEventsUploader(const QUrl& Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_Url(Url)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
{
    // The base class reports the end of an upload through this signal, so a reply reaches
    // onFinished without the sending method waiting for it.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

TEventsUploader::~TEventsUploader() = default;

void TEventsUploader::sendEventScheduleRequest()
{
    upload(m_Url, QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("eventschedule") } }));
}

void TEventsUploader::requestUpdate()
{
    // Qt calls this slot: a copy on disk that cannot be read counts as stale, so the web service is asked.
    QJsonDocument Stored;
    // Reading has its own try block so that a failure here still goes on to the age check below
    // instead of ending the update.
    try {
        // Without a file-system helper nothing is stored: the web service is always asked.
        Stored = m_pFileSystemHelper ? m_pFileSystemHelper->readEventSchedule() : QJsonDocument();
    } catch (const std::exception& Error) {
        qCWarning(lcNews) << "The stored event schedule could not be read:" << Error.what();
        Stored = QJsonDocument();
    }
    try {
        if (zarno::shared::isOlderThanLastServerSave(Stored, m_pClockService->currentDateTime())) {
            // No signal is emitted on this path; onFinished does that once the request has ended.
            sendEventScheduleRequest();
            return;
        }
        // If parsing throws, the assignment does not happen and the earlier list is what gets
        // emitted below.
        m_Events = eventListFromJson(Stored);
    } catch (const std::exception& Error) {
        qCWarning(lcNews) << "Updating the event schedule failed:" << Error.what();
    }
    Q_EMIT updated(m_Events);
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_Events = eventListFromJson(ReplyFromServerJD);
        // The reply is parsed before this line because the move gives the document away.
        storeOnDisk(std::move(ReplyFromServerJD));
    } else {
        // The stored copy stays as it is, so the next update asks the web service again.
        qCWarning(lcNews) << "The event schedule request failed with error code" << errorCode();
    }
    Q_EMIT updated(m_Events);
}

void TEventsUploader::storeOnDisk(QJsonDocument Reply)
{
    if (!m_pFileSystemHelper) {
        return;
    }
    try {
        // The stamp goes into the document before it is written, since the age check in
        // requestUpdate has only the stored document to judge by. A failure in either step leaves
        // the list in memory untouched.
        zarno::shared::setLastUpdateTimestamp(Reply, m_pClockService->currentDateTime());
        m_pFileSystemHelper->writeEventSchedule(Reply);
    } catch (const std::exception& Error) {
        qCDebug(lcNews) << "The event schedule was not stored:" << Error.what();
    }
}

} // namespace zarno::news
