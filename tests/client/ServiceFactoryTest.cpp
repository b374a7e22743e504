/*
 * Builds services through the client's factory and checks what comes out: a spritesheet cache
 * sized by memory or configuration, an uploader that reports failure, and file system helpers for
 * a given directory. The cache tests start with the machine's real memory, then put a fixed answer
 * in its place, and end with a config.ini in a temporary directory.
 */
#include "client/TServiceFactory.h"
#include "config/TZarnoConfig.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TLogCapture.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

TEST(ServiceFactory, SizesTheSpritesheetCacheFromTheMachinesMemory)
{
    const quint32 Expected = zarno::config::TZarnoConfig::defaultSpritesheetCacheSize(
        systemsurvey::TSystemSurveyValueRetriever().getTotalPhysicalMemory());
    // 350 is also what a memory query of 0 gives in the next test, so a machine whose query fails
    // still meets this bound.
    ASSERT_GE(Expected, 350u);

    // The capture has to stand before the manager is made, because the size is logged during that
    // call.
    testsupport::TLogCapture Log;
    const zarno::client::TServiceFactory Factory;
    const auto pManager = Factory.createSpritesheetManager();
    ASSERT_NE(pManager, nullptr);
    // The installation's config.ini leaves spritesheetCacheSize to the machine.
    EXPECT_EQ(pManager->cache()->capacity(), Expected);
    EXPECT_TRUE(Log.contains(QStringLiteral("Using spritesheet cache size of %1").arg(Expected)))
        << Log.messages().join('\n').toStdString();
}

// Answers a fixed amount of memory; 0 is what a failed query gives.
class TFixedMemoryRetriever : public systemsurvey::TSystemSurveyValueRetriever
{
public:
    explicit TFixedMemoryRetriever(quint64 Memory)
        : m_Memory(Memory)
    {
    }
    quint64 getTotalPhysicalMemory() const override { return m_Memory; }

private:
    quint64 m_Memory;
};

TEST(ServiceFactory, CacheSizeFollowsTheInjectedMemoryUnlessConfigured)
{
    const zarno::client::TServiceFactory Factory;
    // Bytes in, capacity out: 8 GiB and 1 GiB both end at 910, 600 MiB lies between at 533, and a
    // failed query still gets 350, not an empty cache.
    const std::pair<quint64, quint32> Cases[]
        = { { 8ull << 30, 910 }, { 1ull << 30, 910 }, { 600ull << 20, 533 }, { 0, 350 } };
    for (const auto& [Memory, Expected] : Cases) {
        EXPECT_EQ(Factory.createSpritesheetManager(TFixedMemoryRetriever(Memory))->cache()->capacity(), Expected)
            << Memory;
    }

    QTemporaryDir Base;
    ASSERT_TRUE(QDir(Base.path()).mkpath("conf"));
    const QString ConfigPath = QDir(Base.path()).filePath("conf/config.ini");
    {
        // The scope ends before the factory is made: QSettings writes its file when it is
        // destroyed, and the configuration would otherwise find none.
        QSettings Settings(ConfigPath, QSettings::IniFormat);
        Settings.setValue("GRAPHICS/spritesheetCacheSize", 1);
    }
    const zarno::client::TServiceFactory Configured(std::make_shared<zarno::config::TZarnoConfig>(
        zarno::client::TServiceFactory::makeFileSystemHelpers(Base.path())));
    // With 0 bytes the machine's answer would be 350, so 2 shows that the configured value wins
    // and that 1 is raised to 2.
    EXPECT_EQ(Configured.createSpritesheetManager(TFixedMemoryRetriever(0))->cache()->capacity(), 2u);
    EXPECT_EQ(QSettings(ConfigPath, QSettings::IniFormat).value("GRAPHICS/spritesheetCacheSize").toUInt(), 2u);
}

TEST(ServiceFactory, FpsHistoryUploaderWithoutRecipientFailsAtTheNetwork)
{
    const zarno::client::TServiceFactory Factory;
    const auto pUploader = Factory.createFpsHistoryUploader();
    ASSERT_NE(pUploader, nullptr);
    QSignalSpy Finished(pUploader.get(), &shared::TJsonDocumentUploaderBase::finished);
    pUploader->upload(QUrl(), QJsonDocument(QJsonObject { { "dataType", 1 } }));
    // wait() counts only signals that arrive while it runs, so the failure has to come through the
    // event loop and not from inside upload().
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
