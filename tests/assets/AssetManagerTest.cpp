#include "TGatedAssetFileSystemHelper.h"

#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/EventLoop.h"
#include "support/TAssetTreeBuilder.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <map>
#include <stdexcept>

using zarno::assets::TAsset;
using zarno::assets::TAssetAsyncLoader;
using zarno::assets::TAssetManager;

namespace {

// Records the manager's requests; the test delivers results itself through the loader's signals.
class TRecordingLoader : public TAssetAsyncLoader
{
public:
    using TAssetAsyncLoader::TAssetAsyncLoader;

    void addAssetToQueue(TAsset Asset, bool Prioritized) override { requests.emplace_back(Asset, Prioritized); }
    void terminate() override { terminated = true; }

    std::vector<std::pair<TAsset, bool>> requests;
    bool terminated = false;
};

std::shared_ptr<::shared::TReadOnlyMemoryBlob> deliveredBlob(const QByteArray& Data)
{
    return std::make_shared<shared::TReadOnlyMemoryBlob>(Data);
}

const QByteArray ContentCatalog = R"([
    {"type": "sprite", "file": "sheet-1.bmp", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
    {"type": "staticdata", "file": "staticdata.dat"},
    {"type": "appearances", "file": "appearances.dat"}
])";
const QByteArray SoundCatalog = R"([{"type": "sounds", "file": "sounds.dat"}, {"type": "sound", "file": "a.ogg"}])";

class AssetManagerTest : public ::testing::Test
{
protected:
    AssetManagerTest()
        : m_pLoader(std::make_shared<TRecordingLoader>(std::make_shared<zarno::assets::TAssetFileSystemHelper>(
            std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
                m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))))
        , m_Manager("checksum", m_pLoader, nullptr)
    {
        QObject::connect(&m_Manager, &TAssetManager::normalizedProgress,
            [this](shared::NormalizedProgress Progress) { m_Progress.emplace_back(Progress.done, Progress.total); });
        QObject::connect(&m_Manager, &TAssetManager::error, [this](QString Text) { m_Errors << Text; });
        QObject::connect(&m_Manager, &TAssetManager::assetsComplete, [this] {
            ++m_Completions;
            m_StateAtCompletion = m_Manager.state();
        });
        QObject::connect(&m_Manager, &TAssetManager::spritesheetMetadataComplete,
            [this](zarno::sprites::TSpritesMetadataManagerPointer pMetadata) { m_pMetadata = pMetadata; });
        QObject::connect(&m_Manager, &TAssetManager::assetDataAccessible,
            [this](TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob>) {
                m_Announced << Asset.file;
                if (m_Consumer) {
                    m_Consumer(Asset);
                }
            });
    }

    void deliver(zarno::assets::EAssetType Type, const QString& File, const QByteArray& Data = "data")
    {
        Q_EMIT m_pLoader->assetLoaded(TAsset(Type, File), deliveredBlob(Data));
    }

    void deliverCatalogs()
    {
        deliver(zarno::assets::CONTENT_CATALOG, "catalog-content.json", ContentCatalog);
        deliver(zarno::assets::SOUND_CATALOG, "catalog-sound.json", SoundCatalog);
    }

    QStringList requestedFiles() const
    {
        QStringList Files;
        for (const auto& [Asset, Prioritized] : m_pLoader->requests) {
            Files << Asset.file + (Prioritized ? "!" : "");
        }
        return Files;
    }

    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<TRecordingLoader> m_pLoader;
    TAssetManager m_Manager;
    std::vector<std::pair<int, int>> m_Progress;
    QStringList m_Errors;
    QStringList m_Announced;
    int m_Completions = 0;
    int m_StateAtCompletion = -1;
    zarno::sprites::TSpritesMetadataManagerPointer m_pMetadata;
    std::function<void(const TAsset&)> m_Consumer;
};

} // namespace

TEST_F(AssetManagerTest, CataloguesFirstThenEveryListedFileUntilComplete)
{
    EXPECT_EQ(m_Manager.state(), TAssetManager::INITIAL);
    EXPECT_EQ(m_Manager.assetsChecksum(), "checksum");
    m_Manager.loadAssets();
    EXPECT_EQ(m_Manager.state(), TAssetManager::CATALOGS_REQUESTED);
    EXPECT_EQ(requestedFiles(), QStringList({ "catalog-content.json!", "catalog-sound.json!" }));
    EXPECT_EQ(m_Progress.back(), std::make_pair(0, 1));
    EXPECT_THROW(m_Manager.loadAssets(), std::runtime_error);

    // A file delivered before the catalogues is no catalogue and is ignored.
    deliver(zarno::assets::STATIC_DATA, "staticdata.dat");
    deliverCatalogs();
    EXPECT_EQ(m_Manager.state(), TAssetManager::LOADING);
    EXPECT_EQ(requestedFiles().mid(2),
        QStringList({ "sheet-1.bmp", "staticdata.dat", "appearances.dat!", "sounds.dat!", "a.ogg" }));
    EXPECT_EQ(m_Progress.back(), std::make_pair(0, 3));
    ASSERT_NE(m_pMetadata, nullptr);
    EXPECT_EQ(m_pMetadata->spritesheetIDForSpriteID(5), "sheet-1.bmp");

    for (const char* File : { "sheet-1.bmp", "staticdata.dat", "sounds.dat", "a.ogg" }) {
        deliver(zarno::assets::STATIC_DATA, File);
    }
    EXPECT_EQ(m_Progress.back(), std::make_pair(4, 3)) << "sound files count beyond the content total";
    EXPECT_EQ(m_Completions, 0);
    deliver(zarno::assets::APPEARANCES, "appearances.dat");
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(m_StateAtCompletion, TAssetManager::COMPLETE);
    EXPECT_EQ(m_Manager.state(), TAssetManager::APPEARANCES_LOADED);
    EXPECT_EQ(m_Progress.back(), std::make_pair(5, 3));
    EXPECT_TRUE(m_Errors.isEmpty());
}

TEST_F(AssetManagerTest, SoundCatalogueMayArriveFirst)
{
    m_Manager.loadAssets();
    deliver(zarno::assets::SOUND_CATALOG, "catalog-sound.json", SoundCatalog);
    EXPECT_EQ(m_pLoader->requests.size(), 2u);
    EXPECT_EQ(m_Manager.state(), TAssetManager::CATALOGS_REQUESTED);
    deliver(zarno::assets::CONTENT_CATALOG, "catalog-content.json", ContentCatalog);
    EXPECT_EQ(m_pLoader->requests.size(), 7u);
    EXPECT_EQ(m_Manager.state(), TAssetManager::LOADING);
}

TEST_F(AssetManagerTest, UnreadableCataloguesAreReportedAndNothingIsRequested)
{
    struct Case
    {
        zarno::assets::EAssetType Type;
        QString File;
        QByteArray Text;
        QString Error;
    };
    const Case Cases[] = {
        { zarno::assets::CONTENT_CATALOG, "catalog-content.json", "[]",
            "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
        { zarno::assets::SOUND_CATALOG, "catalog-sound.json",
            R"([{"type": "sounds", "file": "s"}, {"type": "x", "file": "y"}])",
            "Failed to decode data from 'catalog-sound.json': Invalid catalog data." },
        { zarno::assets::CONTENT_CATALOG, "catalog-content.json", "[{",
            "Failed to decode data from 'catalog-content.json': unterminated object" },
        // A sheet listed twice leaves the sprite ids ambiguous: an invalid catalogue, not an exception.
        { zarno::assets::CONTENT_CATALOG, "catalog-content.json",
            R"([{"type": "sprite", "file": "s", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 2},
                {"type": "sprite", "file": "s", "spritetype": 0, "firstspriteid": 3, "lastspriteid": 4}])",
            "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
    };
    for (const Case& Row : Cases) {
        m_pLoader->requests.clear();
        m_Errors.clear();
        TAssetManager Manager("", m_pLoader, nullptr);
        QObject::connect(&Manager, &TAssetManager::error, [this](QString Text) { m_Errors << Text; });
        QSignalSpy Complete(&Manager, &TAssetManager::assetsComplete);
        Manager.loadAssets();
        Q_EMIT m_pLoader->assetLoaded(TAsset(Row.Type, Row.File), deliveredBlob(Row.Text));
        const bool OtherIsContent = Row.Type == zarno::assets::SOUND_CATALOG;
        Q_EMIT m_pLoader->assetLoaded(
            TAsset(OtherIsContent ? zarno::assets::CONTENT_CATALOG : zarno::assets::SOUND_CATALOG, "other"),
            deliveredBlob(OtherIsContent ? ContentCatalog : SoundCatalog));
        EXPECT_EQ(m_Errors, QStringList { Row.Error }) << Row.Text.toStdString();
        EXPECT_EQ(m_pLoader->requests.size(), 2u) << "only the catalogues";
        EXPECT_EQ(Manager.state(), TAssetManager::CATALOGS_REQUESTED);
        EXPECT_EQ(Complete.count(), 0);
    }
}

TEST_F(AssetManagerTest, FileRequestedTwiceOrFailingSilentlyDoesNotHoldUpCompletion)
{
    m_Manager.loadAssets();
    // The consumer of the static data asks for three map pictures, one of them twice, one may be absent.
    m_Consumer = [this](const TAsset& Asset) {
        if (Asset.file == "staticdata.dat") {
            m_Manager.onNewAdditionalAssetToLoad(TAsset(zarno::assets::MAP_RESOURCE, "p1.bmp"), false);
            m_Manager.onNewAdditionalAssetToLoad(TAsset(zarno::assets::MAP_RESOURCE, "p1.bmp"), false);
            TAsset Optional(zarno::assets::MAP_RESOURCE, "p2.bmp");
            Optional.reportErrors = false;
            m_Manager.onNewAdditionalAssetToLoad(Optional, false);
        }
    };
    deliverCatalogs();
    for (const char* File : { "sheet-1.bmp", "appearances.dat", "sounds.dat", "a.ogg", "staticdata.dat" }) {
        deliver(zarno::assets::SPRITESHEET, File);
    }
    EXPECT_EQ(m_Completions, 0) << "the requests made while handling a delivery count before its check";
    deliver(zarno::assets::MAP_RESOURCE, "p1.bmp");
    EXPECT_EQ(m_Completions, 0);
    TAsset Optional(zarno::assets::MAP_RESOURCE, "p2.bmp");
    Optional.reportErrors = false;
    Q_EMIT m_pLoader->assetLoadFailedSilently(Optional);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_TRUE(m_Errors.isEmpty());
    EXPECT_EQ(m_Progress.back(), std::make_pair(6, 3));
}

TEST_F(AssetManagerTest, FailedFilesAndFailingConsumersAreReportedAndNotCounted)
{
    testsupport::TLogCapture Log;
    m_Manager.loadAssets();
    m_Consumer = [](const TAsset& Asset) {
        if (Asset.type == zarno::assets::APPEARANCES) {
            throw std::runtime_error("broken appearances");
        }
    };
    deliverCatalogs();
    Q_EMIT m_pLoader->assetLoadError(TAsset(zarno::assets::SOUND_FILE, "a.ogg"), "I/O error");
    for (const char* File : { "sheet-1.bmp", "staticdata.dat", "sounds.dat" }) {
        deliver(zarno::assets::SPRITESHEET, File);
    }
    deliver(zarno::assets::APPEARANCES, "appearances.dat");
    EXPECT_EQ(m_Errors,
        QStringList({ "Failed to load asset 'a.ogg': I/O error",
            "Failed to load asset 'appearances.dat': broken appearances" }));
    EXPECT_TRUE(Log.contains("Failed to load asset 'appearances.dat': broken appearances"));
    EXPECT_EQ(m_Completions, 0);
    EXPECT_EQ(m_Manager.state(), TAssetManager::LOADING);
    EXPECT_EQ(m_Progress.back(), std::make_pair(3, 3));
}

TEST_F(AssetManagerTest, RequestsAfterTheLoaderIsTerminatedAreErrors)
{
    m_Manager.loadAssets();
    m_Manager.terminateLoader();
    EXPECT_TRUE(m_pLoader->terminated);
    m_Manager.terminateLoader();
    m_Manager.onNewAdditionalAssetToLoad(TAsset(zarno::assets::MAP_RESOURCE, "late.bmp"), true);
    EXPECT_EQ(m_Errors, QStringList { "Could not add asset 'late.bmp' to queue: Loader is already terminated" });
    // Catalogues arriving now queue nothing, yet the sheets' places are still handed on.
    deliverCatalogs();
    EXPECT_EQ(m_pLoader->requests.size(), 2u);
    EXPECT_NE(m_pMetadata, nullptr);
}

TEST(AssetManagerWithFiles, LoadsARealTreeThroughTheWorkers)
{
    testsupport::TTemporaryBaseDirectory Base;
    testsupport::TAssetTreeBuilder Tree(Base);
    Tree.sprite("sheet-1.bmp", 0, 1, 144).content("appearances", "appearances.dat").sound("sound", "a.ogg");
    Tree.writeCatalogs();
    Tree.writePackedAsset("sheet-1.bmp", "sheet pixels");
    Tree.writeAsset("appearances.dat", "appearance types");
    Tree.writeSound("a.ogg", "noise");
    auto pHelper = std::make_shared<testsupport::TGatedAssetFileSystemHelper>(
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    pHelper->open();
    auto pLoader = std::make_shared<TAssetAsyncLoader>(pHelper);
    TAssetManager Manager("", pLoader, nullptr);
    std::map<QString, QByteArray> Data;
    QObject::connect(&Manager, &TAssetManager::assetDataAccessible,
        [&](TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob) {
            Data[Asset.file] = pBlob->getData();
        });
    QSignalSpy Complete(&Manager, &TAssetManager::assetsComplete);
    QSignalSpy Errors(&Manager, &TAssetManager::error);
    Manager.loadAssets();
    ASSERT_TRUE(Complete.wait(5000));
    EXPECT_EQ(Errors.count(), 0);
    EXPECT_EQ(Data["sheet-1.bmp"], QByteArray("sheet pixels"));
    EXPECT_EQ(Data["appearances.dat"], QByteArray("appearance types"));
    EXPECT_EQ(Data["a.ogg"], QByteArray("noise"));
    // COMPLETE, or APPEARANCES_LOADED when the appearances happened to come last.
    EXPECT_TRUE(Manager.state() == TAssetManager::COMPLETE || Manager.state() == TAssetManager::APPEARANCES_LOADED);
}
