#include "game/session/TBoostedCreatureRequestUploader.h"

#include "player/GameLogging.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/CachedDocumentTimestamps.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>
#include <QJsonObject>

#include <exception>

namespace zarno::game {

namespace {

const QString TYPE_KEY = QStringLiteral("type");
const QString REQUEST_TYPE = QStringLiteral("boostedcreature");

} // namespace

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(const QUrl& Url,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService)
    : TJsonDocumentUploaderBase(nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_Url(Url)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TBoostedCreatureRequestUploader::onFinished);
}

TBoostedCreatureRequestUploader::~TBoostedCreatureRequestUploader() = default;

void TBoostedCreatureRequestUploader::requestUpdate()
{
    try {
        // Without a file-system helper there is no cache: the service is always asked.
        const QJsonDocument Cached = m_pFileSystemHelper ? m_pFileSystemHelper->readBoostedCreature() : QJsonDocument();
        if (zarno::shared::isOlderThanLastServerSave(Cached, m_pClockService->currentDateTime())) {
            upload(m_Url, QJsonDocument(QJsonObject { { TYPE_KEY, REQUEST_TYPE } }));
            return;
        }
        m_BoostedCreature.fromJson(Cached);
    } catch (const std::exception& Error) {
        qCWarning(lcGame) << "Boosted creature update failed:" << Error.what();
    }
    Q_EMIT boostedCreatureReceived();
}

void TBoostedCreatureRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_BoostedCreature.fromJson(ReplyFromServerJD);
        storeInCache();
    } else {
        qCWarning(lcGame) << "Boosted creature request failed with error code" << errorCode();
    }
    Q_EMIT boostedCreatureReceived();
}

void TBoostedCreatureRequestUploader::storeInCache()
{
    if (!m_pFileSystemHelper) {
        return;
    }
    // The cache holds every value now known, also those the reply left out, with a fresh stamp.
    QJsonDocument Document(m_BoostedCreature.toJson());
    try {
        zarno::shared::setLastUpdateTimestamp(Document, m_pClockService->currentDateTime());
        m_pFileSystemHelper->writeBoostedCreature(Document);
    } catch (const std::exception& Error) {
        qCWarning(lcGame) << "Boosted creature cache not written:" << Error.what();
    }
}

} // namespace zarno::game
