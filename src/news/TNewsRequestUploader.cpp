/*
 * Answers news queries from disk or from the web service and limits how often one parameter set is
 * sent. sendQuery either posts a request or passes a fresh disk copy directly to onFinished, so
 * both sources are parsed, marked and announced in the same way. The news storage provides the
 * read state and the known feed version, and is told to save after the data has been announced.
 */
#include "news/TNewsRequestUploader.h"

#include "news/NewsJson.h"
#include "news/NewsLogging.h"
#include "news/TNewsData.h"
#include "news/TNewsStorage.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/CachedDocumentTimestamps.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>

#include <exception>
#include <utility>

namespace zarno::news {

TNewsRequestUploader::TNewsRequestUploader(QUrl Url, std::shared_ptr<TNewsStorage> pNewsStorage, QObject* pParent,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_Url(std::move(Url))
    , m_pNewsStorage(std::move(pNewsStorage))
{
    qRegisterMetaType<std::shared_ptr<zarno::news::TNewsData>>("std::shared_ptr<zarno::news::TNewsData>");
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

TNewsRequestUploader::~TNewsRequestUploader() = default;

void TNewsRequestUploader::sendQuery(const TNewsQueryParameters& Parameters)
{
    // A parameter set not seen before is inserted here with a count of zero.
    unsigned& SendCount = m_SendCounts[Parameters];
    // This holds only when both flags are false too; a query with offset 0, count 0 and isReturner
    // set may use the disk copy but is still limited.
    const bool WholeFeed = Parameters == TNewsQueryParameters {};
    if (SendCount >= MaximumSendsPerParameterSet && !WholeFeed) {
        qCWarning(lcNews).noquote() << QStringLiteral(
            "Didn't send news query with params (%1, %2) (URL: %3) due to too many retries.")
                                           .arg(Parameters.offset)
                                           .arg(Parameters.count)
                                           .arg(m_Url.toString());
        // With a limit of 3, the fourth query for the same set ends here, and neither signal is
        // emitted for it.
        return;
    }
    // Counted before the outcome is known, so failed requests use up sends as well. SendCount must
    // not be used after the onFinished call below, which may clear the map it refers to.
    ++SendCount;
    if (Parameters.offset == 0 && Parameters.count == 0) {
        const QJsonDocument DiskCopy = freshDiskCopy();
        if (!DiskCopy.isNull()) {
            onFinished(true, DiskCopy);
            return;
        }
    }
    upload(m_Url, createNewsQueryJson(Parameters));
}

QJsonDocument TNewsRequestUploader::freshDiskCopy() const
{
    // Without a clock the age of the copy cannot be judged, so it is not used.
    if (!m_pFileSystemHelper || !m_pClock) {
        return {};
    }
    try {
        const QJsonDocument Copy = m_pFileSystemHelper->readCompendium();
        if (!zarno::shared::isOlderThanLastServerSave(Copy, m_pClock->currentDateTime())) {
            return Copy;
        }
    } catch (const std::exception& Error) {
        // A copy that cannot be read is as good as a stale one: the web service is asked.
        qCDebug(lcNews) << "The news copy on disk could not be read:" << Error.what();
    }
    return {};
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful) {
        // A failure leaves the send counts and the storage as they are.
        Q_EMIT newsQueryFailed(errorMessage());
        return;
    }
    std::shared_ptr<TNewsData> pData = newsDataFromJson(ReplyFromServerJD);
    pData->lastUpdateTimestamp = m_pClock ? m_pClock->currentDateTime().toSecsSinceEpoch() : 0;
    // The marks are set before the signal so that receivers get entries with their read state
    // already in place.
    markReadEntries(*pData);
    // Compared before the data is announced, because a receiver may bring the storage to the new
    // stamp and hide the change.
    if (m_pNewsStorage && m_pNewsStorage->maxEditDate() != pData->maxEditDate) {
        // A new feed version: every parameter set may be asked again.
        m_SendCounts.clear();
    }
    Q_EMIT receivedNewsEntries(pData);
    if (m_pNewsStorage) {
        // Saving follows the signal so that a storage that took in the data while it was emitted
        // writes the new state.
        m_pNewsStorage->saveToDisk();
    }
}

void TNewsRequestUploader::markReadEntries(TNewsData& Data) const
{
    if (!m_pNewsStorage) {
        return;
    }
    // Stands in for a missing publish date, so an entry whose date the storage does not know
    // counts as read only if it is dated at the epoch itself. With 120 as the newest read id,
    // entry 121 is unread, and entry 100 is read until its date differs from the stored one.
    static const QDateTime Epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const TNewsEntryID NewestRead = m_pNewsStorage->idOfNewestReadEntry();
    for (const auto& pEntry : Data.gameNews) {
        // An old entry counts as read only while its publish date is the one the player saw.
        const bool IsRead = pEntry->id() <= NewestRead
            && pEntry->displayFrom() == m_pNewsStorage->publishDate(pEntry->id()).value_or(Epoch);
        pEntry->setIsRead(IsRead);
    }
}

} // namespace zarno::news
