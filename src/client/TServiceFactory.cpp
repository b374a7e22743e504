/*
 * Wires up services from one shared configuration: the default constructor builds that
 * configuration over the directory above the executable's, the other constructor takes a ready
 * one. Each create call makes new objects and reads its setting at that moment, so nothing is
 * cached between calls. The services come back as shared pointers and can outlive the factory.
 */
#include "client/TServiceFactory.h"

#include "client/ClientLogging.h"
#include "config/TZarnoConfig.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "systemsurvey/TFPSHistoryToJsonConverter.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include <QCoreApplication>
#include <QDir>

namespace zarno::client {

namespace {

const quint32 MINIMUM_CACHE_SIZE = 2;

} // namespace

TServiceFactory::TServiceFactory()
{
    QDir BaseDirectory(QCoreApplication::applicationDirPath());
    // An executable in /opt/zarno/bin gives /opt/zarno. canonicalPath also resolves symbolic
    // links, and is empty when the directory does not exist.
    BaseDirectory.cdUp();
    m_pConfig = std::make_shared<zarno::config::TZarnoConfig>(makeFileSystemHelpers(BaseDirectory.canonicalPath()));
}

// pConfig must not be null: the create methods dereference it unchecked.
TServiceFactory::TServiceFactory(std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
    : m_pConfig(std::move(pConfig))
{
}

std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> TServiceFactory::makeFileSystemHelpers(
    const QString& DirectoryPath)
{
    auto pFileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    return std::make_shared<zarno::shared::TZarnoFileSystemHelper>(QDir(DirectoryPath), pFileSystemHelper);
}

std::shared_ptr<zarno::sprites::TSpritesheetManager> TServiceFactory::createSpritesheetManager() const
{
    // The temporary retriever lives until the call returns, which is enough, as it is only asked
    // for the memory size there.
    return createSpritesheetManager(systemsurvey::TSystemSurveyValueRetriever());
}

std::shared_ptr<zarno::sprites::TSpritesheetManager> TServiceFactory::createSpritesheetManager(
    const systemsurvey::TSystemSurveyValueRetriever& MemoryRetriever) const
{
    auto pThreadpool = std::make_shared<zarno::sprites::TSpritesheetDecompressorThreadpool>(nullptr);
    const quint64 Memory = MemoryRetriever.getTotalPhysicalMemory();
    const quint32 DefaultSize = zarno::config::TZarnoConfig::defaultSpritesheetCacheSize(Memory);
    // The default depends on the machine's memory, so it is worked out before the configuration is
    // asked.
    const quint32 Size = m_pConfig->getUnsignedWithMinimum(
        QStringLiteral("GRAPHICS"), QStringLiteral("spritesheetCacheSize"), DefaultSize, MINIMUM_CACHE_SIZE);
    qCDebug(lcClient) << "Using spritesheet cache size of" << Size;
    auto pCache = std::make_shared<zarno::sprites::TSpritesheetCache>(Size);
    return std::make_shared<zarno::sprites::TSpritesheetManager>(pThreadpool, pCache);
}

std::shared_ptr<systemsurvey::TFPSHistoryUploader> TServiceFactory::createFpsHistoryUploader() const
{
    auto pSender = std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr);
    auto pConverter = std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>();
    // The empty QUrl is the fallback for a configuration that names no recipient.
    const QUrl Recipient = m_pConfig->getUrl(QStringLiteral("fpsHistoryRecipient"), QUrl());
    return std::make_shared<systemsurvey::TFPSHistoryUploader>(Recipient, nullptr, pConverter, pSender);
}

} // namespace zarno::client
