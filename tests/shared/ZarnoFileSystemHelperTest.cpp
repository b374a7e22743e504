#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "support/TTemporaryBaseDirectory.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <functional>

namespace {

using zarno::shared::EDirectory;
using zarno::worldmap::TWorldMapCoordinate;

class ZarnoFileSystemHelperTest : public ::testing::Test
{
protected:
    ZarnoFileSystemHelperTest()
        : m_Helper(m_Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>())
    {
    }

    QString native(const QString& RelativePath) const
    {
        return QDir::toNativeSeparators(m_Base.filePath(RelativePath));
    }

    testsupport::TTemporaryBaseDirectory m_Base;
    zarno::shared::TZarnoFileSystemHelper m_Helper;
};

TEST(ZarnoFileSystemHelperConstruction, MissingBaseDirectoryIsRefused)
{
    const QString Missing = QDir::temp().filePath("zarno-no-such-base-directory");
    try {
        zarno::shared::TZarnoFileSystemHelper Helper(QDir(Missing), std::make_shared<shared::TFileSystemHelper>());
        FAIL() << "no error";
    } catch (const std::invalid_argument& Error) {
        EXPECT_EQ(std::string(Error.what()), ("base directory '" + Missing + "' does not exist").toStdString());
    }
    // Without file operations nothing is checked.
    EXPECT_NO_THROW(zarno::shared::TZarnoFileSystemHelper(QDir(Missing), nullptr));
}

TEST_F(ZarnoFileSystemHelperTest, DirectoryLayout)
{
    const QString App = QCoreApplication::applicationDirPath();
    const std::vector<std::pair<EDirectory, QString>> Expected = {
        { EDirectory::ASSETS, native("assets") },
        { EDirectory::MINIMAP, native("minimap") },
        { EDirectory::TEMP_MINIMAP, native("tempminimap") },
        { EDirectory::CACHE, native("cache") },
        { EDirectory::CONF, native("conf") },
        { EDirectory::LOG, native("log") },
        { EDirectory::CRASH_DUMP, native("crashdump") },
        { EDirectory::STORE_IMAGES, native("storeimages") },
        { EDirectory::LICENCES, native("3rdpartylicences") },
        { EDirectory::ANGLE_V1, QDir::toNativeSeparators(App + "/angle_v1") },
        { EDirectory::ANGLE_CURRENT, QDir::toNativeSeparators(App + "/angle_current") },
        { EDirectory::CHARACTER_DATA, native("characterdata") },
        { EDirectory::SCREENSHOTS, native("screenshots") },
        { EDirectory::TUTORIAL, ":/tutorial" },
        { EDirectory::SOUNDS, native("sounds") },
        { static_cast<EDirectory>(99), QString() },
    };
    for (const auto& [Kind, Path] : Expected) {
        EXPECT_EQ(m_Helper.getDirectoryPath(Kind), Path) << static_cast<int>(Kind);
    }
    EXPECT_TRUE(m_Helper.getParentPath(static_cast<EDirectory>(99)).isEmpty());
    // Asking for paths creates nothing.
    EXPECT_EQ(m_Base.baseDirectory().entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({ "bin" }));
}

TEST_F(ZarnoFileSystemHelperTest, WellKnownPathsCreateTheirDirectories)
{
    const TWorldMapCoordinate Position(32000, 31999, 7);
    const std::vector<std::pair<QString, QString>> Expected = {
        { m_Helper.getMinimapColorImagePath(Position, true), native("minimap/Minimap_Color_32000_31999_7.png") },
        { m_Helper.getMinimapWaypointCostImagePath(Position, false),
            native("minimap/Minimap_WaypointCost_32000_31999_7.png") },
        { m_Helper.getMinimapMarkersPath(false), native("minimap/minimapmarkers.bin") },
        { m_Helper.getLogTextFilePath("trade"), native("log/trade.txt") },
        { m_Helper.getCompendiumPath(), native("cache/compendium.json") },
        { m_Helper.getScreenshotPath("s.png"), native("screenshots/s.png") },
        { m_Helper.getEventSchedulePath(), native("cache/eventschedule.json") },
        { m_Helper.getOnlineNumbersPath(), native("cache/onlinenumbers.json") },
        { m_Helper.getBoostedCreaturePath(), native("cache/boostedcreature.json") },
        { m_Helper.getConfigurationFilePath("clientoptions.json"), native("conf/clientoptions.json") },
        { m_Helper.getLogFilePath("client.log"), native("log/client.log") },
    };
    for (const auto& [Actual, Path] : Expected) {
        EXPECT_EQ(Actual, Path);
        EXPECT_TRUE(QFileInfo(QFileInfo(Actual).absolutePath()).isDir()) << Actual.toStdString();
    }
    EXPECT_TRUE(m_Helper.getCharacterDataSubdirectory("Knight").exists());
    EXPECT_TRUE(m_Base.exists("characterdata/Knight"));
}

TEST_F(ZarnoFileSystemHelperTest, NamesFromOutsideNeverLeaveTheirDirectory)
{
    for (const QString Name : { "", ".", "..", "../escape", "a/b", "a\\b" }) {
        EXPECT_THROW(m_Helper.getCharacterDataSubdirectory(Name), std::invalid_argument) << Name.toStdString();
        EXPECT_THROW(m_Helper.getLogTextFilePath(Name), std::invalid_argument) << Name.toStdString();
        EXPECT_THROW(m_Helper.getScreenshotPath(Name), std::invalid_argument) << Name.toStdString();
    }
    EXPECT_FALSE(m_Base.exists("escape"));
    EXPECT_TRUE(m_Helper.getCharacterDataSubdirectory("Sir Knight").exists());

    // The refusal is logged by its callers: it tells the name's length, never the name.
    try {
        m_Helper.getScreenshotPath(QStringLiteral("../owned-by-the-server"));
        ADD_FAILURE() << "a climbing name was accepted";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Invalid file name of 22 characters");
    }
}

TEST_F(ZarnoFileSystemHelperTest, UserDataDirectoryMovesConfAndCharacterDataOnly)
{
    testsupport::TTemporaryBaseDirectory User;
    m_Helper.setUserDataDirectory(User.baseDirectory());
    EXPECT_EQ(m_Helper.getDirectoryPath(EDirectory::CONF), QDir::toNativeSeparators(User.filePath("conf")));
    EXPECT_EQ(m_Helper.getDirectoryPath(EDirectory::CHARACTER_DATA),
        QDir::toNativeSeparators(User.filePath("characterdata")));
    EXPECT_EQ(m_Helper.getDirectoryPath(EDirectory::LOG), native("log"));

    m_Helper.setUserDataDirectory(QDir());
    EXPECT_EQ(m_Helper.getDirectoryPath(EDirectory::CONF), native("conf"));
}

TEST_F(ZarnoFileSystemHelperTest, ConfigSettingsFallBackToTheEmbeddedCopy)
{
    EXPECT_EQ(m_Helper.createConfigSettings()->fileName(), ":/conf/config.ini");
    EXPECT_TRUE(m_Base.exists("conf"));

    m_Base.writeFile("conf/config.ini", "[NETWORK]\nmaxConcurrentDownloads=3\n");
    const auto Settings = m_Helper.createConfigSettings();
    EXPECT_EQ(QFileInfo(Settings->fileName()).canonicalFilePath(),
        QFileInfo(m_Base.filePath("conf/config.ini")).canonicalFilePath());
    EXPECT_EQ(Settings->value("NETWORK/maxConcurrentDownloads").toInt(), 3);
}

TEST_F(ZarnoFileSystemHelperTest, ClientOptionsAndCachedDocuments)
{
    EXPECT_TRUE(m_Helper.readClientOptions().isNull());
    EXPECT_TRUE(m_Helper.readCompendium().isNull());

    m_Helper.writeClientOptions(QByteArrayLiteral("{\n    \"version\": 3\n}\n"));
    EXPECT_EQ(m_Helper.readClientOptions().object().value("version"), 3);

    m_Base.writeFile("conf/clientoptions.json", "{ broken");
    const QString OptionsPath = native("conf/clientoptions.json");
    try {
        m_Helper.readClientOptions();
        FAIL() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_EQ(
            std::string(Error.what()), ("Unable to load '" + OptionsPath + "', file might be corrupted").toStdString());
    }

    m_Base.writeFile("cache/compendium.json", "[ broken");
    const QJsonDocument Compendium = m_Helper.readCompendium();
    EXPECT_TRUE(Compendium.isObject());
    EXPECT_TRUE(Compendium.object().isEmpty());

    m_Helper.writeOnlineNumbers(QJsonDocument(QJsonObject { { "online", 12 } }));
    EXPECT_EQ(m_Helper.readOnlineNumbers().object().value("online"), 12);
    EXPECT_TRUE(m_Base.readFile("cache/onlinenumbers.json").contains("\n    \"online\""));
}

TEST_F(ZarnoFileSystemHelperTest, CrashDumps)
{
    EXPECT_EQ(m_Helper.getCrashDumpJsonFileName("/x/y/a.dmp"), "a.dmp.json");
    EXPECT_EQ(m_Helper.getCrashDumpSessionFileName("/x/y/a.dmp"), "a.dmp.session");

    m_Base.writeFile("crashdump/only.dmp.json", "{}");
    EXPECT_TRUE(m_Helper.getOldestCrashDumpPath().isEmpty());

    const QDateTime Now = QDateTime::currentDateTime();
    m_Base.writeFile("crashdump/new.dmp", "n");
    m_Base.writeFile("crashdump/old.dmp", "o");
    m_Base.writeFile("crashdump/keep.txt", "k");
    QFile New(m_Base.filePath("crashdump/new.dmp"));
    QFile Old(m_Base.filePath("crashdump/old.dmp"));
    ASSERT_TRUE(New.open(QIODevice::ReadWrite) && Old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(New.setFileTime(Now, QFileDevice::FileModificationTime));
    ASSERT_TRUE(Old.setFileTime(Now.addSecs(-3600), QFileDevice::FileModificationTime));
    New.close();
    Old.close();
    EXPECT_EQ(m_Helper.getOldestCrashDumpPath(),
        QDir::toNativeSeparators(QDir(m_Base.filePath("crashdump")).absolutePath() + "/old.dmp"));

    m_Base.writeFile("crashdump/old.dmp.json", R"({"Version":"1"})");
    EXPECT_EQ(m_Helper.readCrashDumpJson(m_Base.filePath("crashdump/old.dmp")), QByteArray(R"({"Version":"1"})"));
    EXPECT_TRUE(m_Helper.readCrashDumpJson("new.dmp").isEmpty());

    m_Base.writeFile("crashdump/old.dmp.session", "s");
    m_Helper.deleteAllCrashDumps();
    EXPECT_EQ(QDir(m_Base.filePath("crashdump")).entryList(QDir::Files), QStringList({ "keep.txt" }));
}

TEST_F(ZarnoFileSystemHelperTest, MinimapFilesLieInTheMinimapDirectory)
{
    const TWorldMapCoordinate Position(100, 200, 15);
    EXPECT_FALSE(m_Helper.readMinimapColorImage(Position, false));
    QImage Image(8, 8, QImage::Format_RGB32);
    Image.fill(Qt::green);
    m_Helper.writeMinimapColorImage(Position, Image, true);
    EXPECT_TRUE(m_Base.exists("minimap/Minimap_Color_100_200_15.png"));
    ASSERT_TRUE(m_Helper.readMinimapColorImage(Position, false));
    EXPECT_EQ(m_Helper.readMinimapColorImage(Position, false)->pixel(3, 3), Image.pixel(3, 3));

    EXPECT_TRUE(m_Helper.readMinimapMarkers(false).isEmpty());
    m_Helper.writeMinimapMarkers("markers", false);
    EXPECT_EQ(m_Helper.readMinimapMarkers(true), QByteArray("markers"));

    m_Base.writeFile("tempminimap/a.png", "x");
    m_Base.writeFile("tempminimap/b.bin", "x");
    m_Base.writeFile("tempminimap/c.txt", "x");
    m_Helper.clearTempMinimapDirectory();
    EXPECT_EQ(QDir(m_Base.filePath("tempminimap")).entryList(QDir::Files), QStringList({ "c.txt" }));
}

// A tile holds one pixel per field of its 256 × 256; a larger picture in its place (a replaced file, an imported
// backup) is refused from its header instead of being decoded whole.
TEST_F(ZarnoFileSystemHelperTest, MinimapTilesLargerThanATileReadAsNothing)
{
    const TWorldMapCoordinate Position(256, 512, 7);
    for (const QSize& Size : { QSize(257, 256), QSize(256, 257) }) {
        QImage Image(Size, QImage::Format_RGB32);
        Image.fill(Qt::blue);
        m_Helper.writeMinimapColorImage(Position, Image, true);
        m_Helper.writeMinimapWaypointCostImage(Position, Image, true);
        EXPECT_FALSE(m_Helper.readMinimapColorImage(Position, false)) << Size.width() << "x" << Size.height();
        EXPECT_FALSE(m_Helper.readMinimapWaypointCostImage(Position, false)) << Size.width() << "x" << Size.height();
    }
    QImage Tile(256, 256, QImage::Format_RGB32);
    Tile.fill(Qt::blue);
    m_Helper.writeMinimapColorImage(Position, Tile, true);
    m_Helper.writeMinimapWaypointCostImage(Position, Tile, true);
    EXPECT_TRUE(m_Helper.readMinimapColorImage(Position, false));
    EXPECT_TRUE(m_Helper.readMinimapWaypointCostImage(Position, false));
}

TEST_F(ZarnoFileSystemHelperTest, TextFilesAndLicences)
{
    EXPECT_TRUE(m_Helper.getAllLicenseTexts().isEmpty());
    m_Base.writeFile("3rdpartylicences/b.txt", "Beta");
    m_Base.writeFile("3rdpartylicences/A.txt", "Alpha");
    EXPECT_EQ(m_Helper.getAllLicenseTexts(), "Alpha\n\nBeta");

    const QString Path = m_Helper.appendToLogTextFile("chat", "one\n");
    m_Helper.appendToLogTextFile("chat", "two\n");
    EXPECT_EQ(Path, native("log/chat.txt"));
    EXPECT_EQ(m_Base.readFile("log/chat.txt"), QByteArray("one\ntwo\n"));

    // Text first, path second.
    m_Helper.writeTextFile("content", m_Base.filePath("t.txt"));
    EXPECT_EQ(m_Base.readFile("t.txt"), QByteArray("content"));
    m_Helper.writeSystemSurvey("survey");
    EXPECT_EQ(m_Base.readFile("log/systemsurvey.txt"), QByteArray("survey"));

    EXPECT_EQ(m_Helper.getTranslationFileName(), "client.en");
}

TEST(ZarnoResourceHelpers, FileNames)
{
    EXPECT_EQ(zarno::shared::getMinimapColorImageFileName(TWorldMapCoordinate(32000, 31999, 7)),
        "Minimap_Color_32000_31999_7.png");
    EXPECT_EQ(zarno::shared::getMinimapWaypointCostImageFileName(TWorldMapCoordinate(-5, 0, 15)),
        "Minimap_WaypointCost_-5_0_15.png");
    EXPECT_EQ(zarno::shared::getCrashDumpJsonFileName("dir/d.dmp"), "d.dmp.json");
    EXPECT_EQ(zarno::shared::getExternalResourceFilePath("graphics"),
        QCoreApplication::applicationDirPath() + "/graphics_resources.rcc");
}

TEST(ZarnoResourceHelpers, RegisteringExternalResources)
{
    EXPECT_NO_THROW(zarno::shared::registerExternalResources({}));
    const QString Path = zarno::shared::getExternalResourceFilePath("nosuchname");
    try {
        zarno::shared::registerExternalResources({ "nosuchname" });
        FAIL() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_EQ(std::string(Error.what()),
            ("Could not register resource 'nosuchname'. File '" + Path + "' not found").toStdString());
    }
}

TEST(ZarnoResourceHelpers, FilePathsInDirectory)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("d/b", "");
    Base.writeFile("d/A", "");
    QDir(Base.path()).mkpath("d/sub");
    const QString Directory = Base.filePath("d");
    EXPECT_EQ(zarno::shared::getFilePathsInDirectory(Directory), QStringList({ Directory + "/A", Directory + "/b" }));
    EXPECT_TRUE(zarno::shared::getFilePathsInDirectory(Base.filePath("none")).isEmpty());
}

} // namespace

namespace {

TEST_F(ZarnoFileSystemHelperTest, SavedTextAndJsonReplaceTheFile)
{
    const QString TextPath = m_Base.filePath("notes.txt");
    m_Base.writeFile("notes.txt", "an older and much longer text");
    m_Helper.writeTextToFile(TextPath, QStringLiteral("first line\nsecond"));
    QFile Text(TextPath);
    ASSERT_TRUE(Text.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(Text.readAll()), QStringLiteral("first line\nsecond"));

    const QString JsonPath = m_Base.filePath("hunt.json");
    m_Helper.writeJsonDocumentToFile(JsonPath, QJsonDocument(QJsonObject { { "loot", 12 } }));
    QFile Json(JsonPath);
    ASSERT_TRUE(Json.open(QIODevice::ReadOnly));
    EXPECT_EQ(Json.readAll(), QByteArray("{\n    \"loot\": 12\n}\n"));
}

TEST_F(ZarnoFileSystemHelperTest, SavingWhereNoFileCanBeMadeThrows)
{
    const QString Path = m_Base.filePath("no-such-folder/out.txt");
    const struct
    {
        const char* name;
        std::function<void()> save;
    } Rows[] = {
        { "text", [&] { m_Helper.writeTextToFile(Path, QStringLiteral("x")); } },
        { "json", [&] { m_Helper.writeJsonDocumentToFile(Path, QJsonDocument(QJsonObject())); } },
    };
    for (const auto& Row : Rows) {
        try {
            Row.save();
            ADD_FAILURE() << Row.name << ": no exception";
        } catch (const std::runtime_error& Error) {
            EXPECT_TRUE(QString::fromUtf8(Error.what()).startsWith(QStringLiteral("I/O error on file '%1': ").arg(Path)))
                << Row.name << ": " << Error.what();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(Path));
}

} // namespace
