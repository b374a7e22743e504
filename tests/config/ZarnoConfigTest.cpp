/*
 * Checks where configuration values come from, which bounds they are held to and when the file on
 * disk is changed. The fixture gives each test a temporary base directory, and configWithUserFile
 * writes conf/config.ini there before it creates the config that reads it. Without that file the
 * embedded copy applies and then the compiled defaults; with it, keys it lacks go straight to the
 * compiled defaults. The tests at the end call static functions and need neither directory nor
 * file.
 */
#include "config/TZarnoConfig.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

using zarno::config::TZarnoConfig;

namespace {

// GoogleTest creates a new fixture object for each test, so no test sees a config.ini written by
// another.
class ZarnoConfigTest : public ::testing::Test
{
protected:
    // Each call makes a new helper on the same directory; configs made from them share the files,
    // not the helper.
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> fileSystemHelper()
    {
        return std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(m_BaseDirectory.path()), std::make_shared<shared::TFileSystemHelper>());
    }

    // Has to match the place below the base directory where the config looks for its file, or the
    // written lines would have no effect.
    QString userConfigPath() const { return m_BaseDirectory.filePath("conf/config.ini"); }

    // A config.ini of the installation holding only the given lines.
    std::unique_ptr<TZarnoConfig> configWithUserFile(const QByteArray& Content)
    {
        // QFile does not create directories. mkpath also succeeds when the directory is already
        // there, which the table test needs because it calls this once per row.
        QDir(m_BaseDirectory.path()).mkpath("conf");
        QFile File(userConfigPath());
        // WriteOnly alone truncates, so a second call replaces the earlier content completely.
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
        File.close();
        return std::make_unique<TZarnoConfig>(fileSystemHelper());
    }

    QTemporaryDir m_BaseDirectory;
};

TEST_F(ZarnoConfigTest, WithoutUserFileTheEmbeddedCopyAndThenCompiledDefaultsApply)
{
    const TZarnoConfig Config(fileSystemHelper());
    // These values tell the sources apart: the embedded copy has 4096, 30000 and 300 where the
    // compiled defaults are 2048, 1000 and 60, as the next test shows.
    EXPECT_EQ(Config.getQsgAtlasWidth(), 4096u);
    EXPECT_EQ(Config.getQsgAtlasHeight(), 4096u);
    EXPECT_EQ(Config.getFpsSampleRateMsec(), 30000);
    EXPECT_EQ(Config.getFpsUploadRateSec(), 300);
    EXPECT_EQ(Config.getMaxConcurrentDownloads(), 5u);
    EXPECT_EQ(Config.getRenderLoopType(), "basic");
    EXPECT_EQ(Config.getMinPercentageOfCurrentMovementBeforeSendNext(), 1.0);
    // For the addresses, just the scheme, path or ending is compared, so the host can change
    // without touching the test.
    EXPECT_TRUE(Config.getLoginWebServiceUrl().scheme() == "https");
    EXPECT_EQ(Config.getWebsiteUrl("zarnoStoreGetCoinsUrl").path(), "/store/coins");
    // The open-website actions append a number and a survey id to these two.
    EXPECT_TRUE(Config.getWebsiteUrl("getPremiumUrl").toString().endsWith("&clientselection=SC"));
    EXPECT_TRUE(Config.getWebsiteUrl("limesurveyUrl").toString().endsWith("/sid/"));
    // The planner link is the address followed by the wheel's code.
    EXPECT_TRUE(Config.getWheelOfDestinyPlannerUrl().toString().endsWith("&code="));
    // Keys the embedded copy lacks.
    EXPECT_EQ(Config.getMillisecondsForAmbientLightChange(), 10200);
    EXPECT_EQ(Config.getSimulatedGameserverLag(), 0u);
    EXPECT_FALSE(Config.getShowSpeechBubbleBoundingRect());
    // The default depends on the machine, so the expected number is computed from its page count
    // and page size. The cast comes first to make the product 64 bits wide.
    EXPECT_EQ(Config.getSpritesheetCacheSize(),
        TZarnoConfig::defaultSpritesheetCacheSize(uint64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE)));
}

TEST_F(ZarnoConfigTest, UserFileReplacesTheEmbeddedCopyAsAWhole)
{
    const auto pConfig = configWithUserFile("[URLS]\nloginWebService=http://127.0.0.1:8080/login\n");
    EXPECT_EQ(pConfig->getLoginWebServiceUrl(), QUrl("http://127.0.0.1:8080/login"));
    // The file has nothing but a URLS section, yet the atlas width is 2048 and not the embedded
    // 4096: the two sources are not merged key by key.
    EXPECT_EQ(pConfig->getQsgAtlasWidth(), 2048u);
    EXPECT_EQ(pConfig->getFpsSampleRateMsec(), 1000);
    EXPECT_EQ(pConfig->getFpsUploadRateSec(), 60);
    EXPECT_EQ(pConfig->getMaximumNumberOfEffects(), 400u);
    EXPECT_EQ(pConfig->getClientWebServiceUrl(), QUrl());
    // An address without a stored value is not handled alike for all names: this one leads to the
    // home page, the next one is an empty URL.
    EXPECT_EQ(pConfig->getWebsiteUrl("faqUrl"), QUrl(TZarnoConfig::ProductHomePage));
    EXPECT_EQ(pConfig->getWebsiteUrl("halvornUrl"), QUrl());
    // The compiled modulus applies here; 256 hex digits are 1024 bits.
    EXPECT_EQ(pConfig->getGameServerRsaModulusHex().size(), 256);
}

TEST_F(ZarnoConfigTest, GameServerModulusCanBeReplaced)
{
    const auto pConfig = configWithUserFile("[NETWORK]\ngameServerRsaModulus=C0FFEE\n");
    // The text comes back as stored, with its case and length unchanged.
    EXPECT_EQ(pConfig->getGameServerRsaModulusHex(), "C0FFEE");
}

TEST_F(ZarnoConfigTest, OutOfBoundValuesReadAsTheBoundAndAreWrittenBack)
{
    struct Case
    {
        const char* section;
        const char* key;
        const char* stored;
        // The getters return different integer types; wrapping them as qint64 lets one column hold
        // them all.
        std::function<qint64(const TZarnoConfig&)> read;
        qint64 expected;
    };
    // Most rows lie below a lower bound and are raised to it; 5000 effects are cut to 800. The
    // text "many" converts to 0 and is then raised to 1, and -2 must also give 1 instead of
    // wrapping to a huge unsigned number.
    const std::vector<Case> Cases = {
        { "NETWORK", "maxConcurrentDownloads", "0", [](auto& C) { return C.getMaxConcurrentDownloads(); }, 1 },
        { "NETWORK", "maxConcurrentDownloads", "-2", [](auto& C) { return C.getMaxConcurrentDownloads(); }, 1 },
        { "NETWORK", "maxSessiondumpMegabytes", "0", [](auto& C) { return C.getMaxSessiondumpMegabytes(); }, 1 },
        { "NETWORK", "maxSessiondumpPacketKilobytes", "3",
            [](auto& C) { return C.getMaxSessiondumpPacketKilobytes(); }, 64 },
        { "NETWORK", "maxConcurrentDownloads", "many", [](auto& C) { return C.getMaxConcurrentDownloads(); }, 1 },
        { "CHAT", "maxChatBacklogLength", "3", [](auto& C) { return C.getMaxChatBacklogLength(); }, 5 },
        { "CHAT", "maxChatInputHistoryLength", "0", [](auto& C) { return C.getMaxChatInputHistoryLength(); }, 1 },
        { "GRAPHICS", "maximumNumberOfEffects", "5000", [](auto& C) { return C.getMaximumNumberOfEffects(); }, 800 },
        { "GRAPHICS", "qsgAtlasWidth", "100", [](auto& C) { return C.getQsgAtlasWidth(); }, 512 },
        { "GRAPHICS", "spritesheetCacheSize", "1", [](auto& C) { return C.getSpritesheetCacheSize(); }, 2 },
        { "FPSHISTORY", "uploadRateSec", "0", [](auto& C) { return C.getFpsUploadRateSec(); }, 1 },
        { "FPSHISTORY", "sampleRateMsec", "50", [](auto& C) { return C.getFpsSampleRateMsec(); }, 100 },
    };
    for (const Case& Row : Cases) {
        const QString Name = QStringLiteral("%1/%2=%3").arg(Row.section, Row.key, Row.stored);
        {
            // The config lives only inside this block, so the file is read back after it has been
            // destroyed.
            const auto pConfig
                = configWithUserFile(QStringLiteral("[%1]\n%2=%3\n").arg(Row.section, Row.key, Row.stored).toUtf8());
            EXPECT_EQ(Row.read(*pConfig), Row.expected) << Name.toStdString();
        }
        QSettings Written(userConfigPath(), QSettings::IniFormat);
        // A text that is no number converts to 0 here, so "many" left in the file would fail
        // against the expected 1.
        EXPECT_EQ(Written.value(QStringLiteral("%1/%2").arg(Row.section, Row.key)).toLongLong(), Row.expected)
            << Name.toStdString();
    }
}

TEST_F(ZarnoConfigTest, AcceptableValuesAreNotWrittenAndZeroEffectsStayZero)
{
    const auto pConfig
        = configWithUserFile("[GRAPHICS]\nmaximumNumberOfEffects=0\n[NETWORK]\nmaxConcurrentDownloads=3\n");
    // The number of effects has an upper bound of 800, but 0 is accepted and not raised.
    EXPECT_EQ(pConfig->getMaximumNumberOfEffects(), 0u);
    EXPECT_EQ(pConfig->getMaxConcurrentDownloads(), 3u);
    QFile File(userConfigPath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Comparing the bytes also catches a rewrite that keeps the values but changes their order or
    // layout.
    EXPECT_EQ(
        File.readAll(), QByteArray("[GRAPHICS]\nmaximumNumberOfEffects=0\n[NETWORK]\nmaxConcurrentDownloads=3\n"));
}

TEST_F(ZarnoConfigTest, UnconvertibleTextReadsAsZero)
{
    const auto pConfig = configWithUserFile("[GRAPHICS]\nmissileFlyDelayMsec=soon\n"
                                            "[MOVEMENT]\nminPercentageOfCurrentMovementBeforeSendNext=half\n"
                                            "maxMillisecondsToFinishCurrentMovementBeforeSendNext=x\n"
                                            "[DEBUG]\nsimulatedGameserverLag=-5\nshowSpeechBubbleBoundingRect=true\n");
    // These keys have no lower bound to lift them, so text that is no number stays at 0.
    EXPECT_EQ(pConfig->getMissileFlyDelayMsec(), 0);
    EXPECT_EQ(pConfig->getMinPercentageOfCurrentMovementBeforeSendNext(), 0.0);
    EXPECT_EQ(pConfig->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext(), 0u);
    // The getter is unsigned, and -5 has to read as 0 instead of wrapping around.
    EXPECT_EQ(pConfig->getSimulatedGameserverLag(), 0u);
    EXPECT_TRUE(pConfig->getShowSpeechBubbleBoundingRect());
}

TEST(ZarnoConfigSpritesheetCache, DefaultFollowsThePhysicalMemory)
{
    // The expected sizes fit the memory divided by 1179648, rounded down and kept between 350 and
    // 910. 512 MiB give 455.1 and so 455; 414056447 is one byte short of 351 units and gives 350;
    // 64 GiB stop at the same 910 as 1 GiB.
    const std::vector<std::pair<uint64_t, uint32_t>> Cases
        = { { 0, 350 }, { 414056447, 350 }, { 512ULL << 20, 455 }, { 1ULL << 30, 910 }, { 64ULL << 30, 910 } };
    for (const auto& [Memory, Expected] : Cases) {
        EXPECT_EQ(TZarnoConfig::defaultSpritesheetCacheSize(Memory), Expected) << Memory;
    }
}

TEST(ZarnoConfigSound, CompiledSoundDefaults)
{
    // The defaults come from a static function, so no config object and no stored value can
    // influence them.
    const auto Defaults = TZarnoConfig::getSoundConfigurationDefaults();
    EXPECT_FALSE(Defaults.failInitialization);
    EXPECT_EQ(Defaults.numberOfSoundStreams, 64);
    EXPECT_EQ(Defaults.musicMaxSecondsPlaying, -1);
    EXPECT_EQ(Defaults.musicRandomDelayNextTrackSeconds, (std::pair<uint16_t, uint16_t> { 120, 600 }));
    EXPECT_EQ(Defaults.playableSoundDataCachingTimeInSeconds, 60);
}

} // namespace
