#include "game/session/TLiveInformationRequestUploader.h"

#include "player/GameLogging.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/CachedDocumentTimestamps.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <exception>

namespace zarno::game {

namespace {

const QString LIVE_INFORMATION_TYPE_KEY = QStringLiteral("type");
const QString LIVE_INFORMATION_REQUEST_TYPE = QStringLiteral("cacheinfo");
const QString LAST_UPDATE_KEY = QStringLiteral("lastupdatetimestamp");
// A cached answer this old (inclusive) is still used.
constexpr qint64 MAXIMUM_CACHE_AGE_SECONDS = 600;

} // namespace

TLiveInformationRequestUploader::TLiveInformationRequestUploader(const QUrl& Url,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService)
    : TJsonDocumentUploaderBase(nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_Url(Url)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLiveInformationRequestUploader::onFinished);
    connect(&m_UpdateTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

TLiveInformationRequestUploader::~TLiveInformationRequestUploader() = default;

void TLiveInformationRequestUploader::requestUpdate()
{
    try {
        // Without a file-system helper there is no cache: the service is always asked.
        const QJsonDocument Cached = m_pFileSystemHelper ? m_pFileSystemHelper->readOnlineNumbers() : QJsonDocument();
        if (!isCacheFresh(Cached)) {
            upload(m_Url, QJsonDocument(QJsonObject { { LIVE_INFORMATION_TYPE_KEY, LIVE_INFORMATION_REQUEST_TYPE } }));
            return;
        }
        m_LiveInformation.fromJson(Cached);
    } catch (const std::exception& Error) {
        qCWarning(lcGame) << "Live information update failed:" << Error.what();
    }
    Q_EMIT newLiveInformationReceived();
}

void TLiveInformationRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_LiveInformation.fromJson(ReplyFromServerJD);
        storeInCache();
    } else {
        qCWarning(lcGame) << "Live information request failed with error code" << errorCode();
    }
    Q_EMIT newLiveInformationReceived();
}

bool TLiveInformationRequestUploader::isCacheFresh(const QJsonDocument& Cached) const
{
    const QJsonValue Stamp = Cached.object().value(LAST_UPDATE_KEY);
    if (!Stamp.isDouble()) {
        return false;
    }
    const double Seconds = Stamp.toDouble();
    // Only a whole number counts as a stamp; the range check keeps the conversion defined.
    if (std::trunc(Seconds) != Seconds || !(std::fabs(Seconds) < 9.0e18)) {
        return false;
    }
    const qint64 Now = m_pClockService->currentDateTime().toSecsSinceEpoch();
    return static_cast<qint64>(Seconds) >= Now - MAXIMUM_CACHE_AGE_SECONDS;
}

void TLiveInformationRequestUploader::storeInCache()
{
    if (!m_pFileSystemHelper) {
        return;
    }
    // The cache holds every value now known, also those the reply left out, with a fresh stamp.
    QJsonDocument Document(m_LiveInformation.toJson());
    try {
        zarno::shared::setLastUpdateTimestamp(Document, m_pClockService->currentDateTime());
        m_pFileSystemHelper->writeOnlineNumbers(Document);
    } catch (const std::exception& Error) {
        qCWarning(lcGame) << "Live information cache not written:" << Error.what();
    }
}

} // namespace zarno::game
