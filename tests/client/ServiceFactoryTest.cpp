#include "client/TServiceFactory.h"
#include "config/TZarnoConfig.h"
#include "shared/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TLogCapture.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

TEST(ServiceFactory, SizesTheSpritesheetCacheFromTheMachinesMemory)
{
    const quint32 Expected = zarno::config::TZarnoConfig::defaultSpritesheetCacheSize(
        systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
    ASSERT_GE(Expected, 350u);

    testsupport::TLogCapture Log;
    const zarno::client::TServiceFactory Factory;
    const auto pManager = Factory.createSpritesheetManager();
    ASSERT_NE(pManager, nullptr);
    // The installation's config.ini leaves spritesheetCacheSize to the machine.
    EXPECT_EQ(pManager->cache()->capacity(), Expected);
    EXPECT_TRUE(Log.contains(QStringLiteral("Using spritesheet cache size of %1").arg(Expected)))
        << Log.messages().join('\n').toStdString();
}

TEST(ServiceFactory, FpsHistoryUploaderWithoutRecipientFailsAtTheNetwork)
{
    const zarno::client::TServiceFactory Factory;
    const auto pUploader = Factory.createFpsHistoryUploader();
    ASSERT_NE(pUploader, nullptr);
    QSignalSpy Finished(pUploader.get(), &shared::TJsonDocumentUploaderBase::finished);
    pUploader->upload(QUrl(), QJsonDocument(QJsonObject { { "dataType", 1 } }));
    ASSERT_TRUE(Finished.wait(5000));
    EXPECT_FALSE(Finished[0][0].toBool());
    EXPECT_FALSE(pUploader->errorMessage().isEmpty());
}

TEST(ServiceFactory, FileSystemHelpersForAnyDirectory)
{
    QTemporaryDir Directory;
    ASSERT_TRUE(Directory.isValid());
    const auto pHelpers = zarno::client::TServiceFactory::makeFileSystemHelpers(Directory.path());
    ASSERT_NE(pHelpers, nullptr);
    EXPECT_EQ(QDir(pHelpers->getCrashDumpDirectory()).absolutePath(),
        QDir(Directory.path()).absoluteFilePath(pHelpers->getDirectoryName(zarno::shared::EDirectory::CRASH_DUMP)));
}

} // namespace
