#include "TGatedAssetFileSystemHelper.h"
#include "assetgen/TStaticDataBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "client/TAssetHandler.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "player/dialogs/TTraderStorage.h"
#include "protobuf/sounds_common.pb.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TRawSoundSamples.h"
#include "sound/playback/TSoundManager.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TAssetTreeBuilder.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/sound/TSoundCatalogueBuilder.h"
#include "support/sound/TSoundFileGenerator.h"

#include <gtest/gtest.h>

#include <SFML/Audio/SoundBuffer.hpp>

#include <QSignalSpy>

#include <map>
#include <set>
#include <stdexcept>

using zarno::assets::TAsset;
using zarno::assets::TAssetHandler;

namespace {

// Notes both steps in one list, so a test can check their order as well as their content. The data
// is not parsed, which is why plain text such as "types" can serve as an appearances file.
class TRecordingAppearancesManager : public zarno::appearances::TAppearancesManager
{
public:
    void loadAppearances(
        const QByteArray& Data, std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pMetadata) override
    {
        calls << "load " + QString::fromUtf8(Data);
        metadata = pMetadata;
    }
    void postprocessAppearances(const zarno::sprites::TSpritesheetsMetadataManager&) override
    {
        calls << "postprocess";
    }
    // Supplies one trade entry: object type 3031, which Gerda buys for 5. The handler should carry
    // it into the trader storage after the appearances are loaded.
    std::vector<zarno::appearances::TAppearanceType> npcTradeAppearanceTypes() const override
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = 3031;
        zarno::appearances::TNpcTradeData Trade;
        Trade.npcName = "Gerda";
        Trade.buyPrice = 5;
        Type.addNpcTradeData(Trade);
        return { Type };
    }
    QStringList calls;
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> metadata;
};

class TRecordingSoundMetadataManager : public zarno::sound::TSoundMetadataManager
{
public:
    TRecordingSoundMetadataManager()
        : zarno::sound::TSoundMetadataManager(2.0F)
    {
    }
    // Stores file name and content together, so one comparison shows that the asset and its data
    // arrived as a pair.
    void load(const QByteArray& Data, const TAsset& Asset) override
    {
        loaded << Asset.file + ": " + QString::fromUtf8(Data);
    }
    QStringList loaded;
};

class TRecordingSoundManager : public zarno::sound::TSoundManager
{
public:
    // The base gets neither metadata nor file helper. That suffices here because soundFileArrived
    // is overridden and just stores the blob.
    TRecordingSoundManager()
        : zarno::sound::TSoundManager(nullptr, nullptr, 60)
    {
    }
    // Keeps the shared pointer itself, so a test can check that the very same blob was passed on
    // and not a copy.
    void soundFileArrived(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData) override
    {
        arrived[FileName] = std::move(pData);
    }
    std::map<QString, std::shared_ptr<::shared::TReadOnlyMemoryBlob>> arrived;
};

class TRecordingMapStorage : public zarno::cyclopedia::TCyclopediaMapStaticDataStorage
{
public:
    void loadMapData(const QByteArray& Data) override { loaded << QString::fromUtf8(Data); }
    QStringList loaded;
};

std::shared_ptr<::shared::TReadOnlyMemoryBlob> handedBlob(const QByteArray& Data)
{
    return std::make_shared<shared::TReadOnlyMemoryBlob>(Data);
}

class AssetHandlerTest : public ::testing::Test
{
protected:
    // Without an audio device the client has neither sound metadata nor sound manager.
    std::unique_ptr<TAssetHandler> makeHandler(bool WithSoundMetadata = true, bool WithSoundManager = true)
    {
        // Each flag replaces one sound consumer with null. The two callbacks append to the
        // fixture's lists through this, so a handler must not outlive its test.
        return std::make_unique<TAssetHandler>(
            m_pSheets, m_pAppearances, WithSoundMetadata ? m_pSoundMetadata : nullptr,
            WithSoundManager ? m_pSounds : nullptr, m_pTraders,
            [this](zarno::cyclopedia::TStaticContentInformation Information) { m_StaticData.push_back(Information); },
            [this](zarno::cyclopedia::TStaticMapData MapData) { m_StaticMapData.push_back(MapData); }, m_pMap);
    }

    // A real manager is used here, so sheets are checked through its own lookup and its signal for
    // missing sheets.
    std::shared_ptr<zarno::sprites::TSpritesheetManager> m_pSheets
        = std::make_shared<zarno::sprites::TSpritesheetManager>(
            std::make_shared<zarno::sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<zarno::sprites::TSpritesheetCache>(4));
    std::shared_ptr<TRecordingAppearancesManager> m_pAppearances = std::make_shared<TRecordingAppearancesManager>();
    std::shared_ptr<TRecordingSoundMetadataManager> m_pSoundMetadata
        = std::make_shared<TRecordingSoundMetadataManager>();
    std::shared_ptr<TRecordingSoundManager> m_pSounds = std::make_shared<TRecordingSoundManager>();
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraders = std::make_shared<zarno::game::TTraderStorage>();
    std::shared_ptr<TRecordingMapStorage> m_pMap = std::make_shared<TRecordingMapStorage>();
    std::vector<zarno::cyclopedia::TStaticContentInformation> m_StaticData;
    std::vector<zarno::cyclopedia::TStaticMapData> m_StaticMapData;
};

} // namespace

TEST_F(AssetHandlerTest, EachTypeReachesItsConsumer)
{
    const auto pHandler = makeHandler();
    const auto pMetadata = std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>();
    // Has to come before the appearances below; without it, handling them throws.
    pHandler->handleSpritesheetMetadata(pMetadata);

    // Map resources go to the sheet manager by file name, like sheets; nothing is read yet.
    const auto pSheet = std::make_shared<shared::TReadOnlyMemoryBlob>(QByteArray("not an image"));
    pHandler->handleAssetData(TAsset(zarno::assets::MAP_RESOURCE, "house-5.png"), pSheet);
    // The spy tells a sheet that is already held from one that has to be asked for: a lookup of an
    // unknown name would emit the signal.
    QSignalSpy Missing(m_pSheets.get(), &zarno::sprites::TSpritesheetManager::spritesheetMissing);
    // The blob holds no image, yet the lookup returns a sheet, so the content is not decoded up to
    // this point.
    EXPECT_NE(m_pSheets->getSpritesheet("house-5.png"), nullptr);
    EXPECT_EQ(Missing.count(), 0);

    pHandler->handleAssetData(TAsset(zarno::assets::APPEARANCES, "appearances.dat"), handedBlob("types"));
    EXPECT_EQ(m_pAppearances->calls, QStringList({ "load types", "postprocess" }));
    EXPECT_EQ(m_pAppearances->metadata, pMetadata);
    // Shows that the handler took the trade data out of the appearances manager and filled the
    // trader storage with it.
    EXPECT_EQ(m_pTraders->objectTypesBoughtBy("Gerda"), std::set<quint16> { 3031 });

    // Static data is parsed by the handler itself, so real encoded bytes are needed here, unlike
    // the plain text used for the recording consumers.
    pHandler->handleAssetData(TAsset(zarno::assets::STATIC_DATA, "staticdata.dat"),
        handedBlob(assetgen::TStaticDataBuilder().quest(8, "Q").bytes()));
    ASSERT_EQ(m_StaticData.size(), 1u);
    EXPECT_EQ(m_StaticData[0].quests.at(0).name, "Q");
    pHandler->handleAssetData(TAsset(zarno::assets::STATIC_MAP_DATA, "staticmap.dat"),
        handedBlob(assetgen::TStaticDataBuilder().houseMapArea(4, 1, 2, 3, 4, 5, 6, "img").bytes()));
    ASSERT_EQ(m_StaticMapData.size(), 1u);
    EXPECT_EQ(m_StaticMapData[0].entries.at(0).image, QByteArray("img"));

    pHandler->handleAssetData(TAsset(zarno::assets::MAP, "map.dat"), handedBlob("map"));
    EXPECT_EQ(m_pMap->loaded, QStringList { "map" });
    pHandler->handleAssetData(TAsset(zarno::assets::SOUND_METADATA, "sounds.dat"), handedBlob("meta"));
    EXPECT_EQ(m_pSoundMetadata->loaded, QStringList { "sounds.dat: meta" });
    const auto pSound = handedBlob("noise");
    pHandler->handleAssetData(TAsset(zarno::assets::SOUND_FILE, "step.ogg"), pSound);
    // Compares pointers, not bytes: the blob is passed on without being copied.
    EXPECT_EQ(m_pSounds->arrived["step.ogg"], pSound);
}

TEST_F(AssetHandlerTest, CataloguesAndUntypedAssetsAreNotConsumed)
{
    // Without sound metadata, a SOUND_METADATA asset has no consumer either and joins the types
    // that are skipped without an error.
    const auto pHandler = makeHandler(false);
    for (const auto Type : { zarno::assets::NONE, zarno::assets::CONTENT_CATALOG, zarno::assets::SOUND_CATALOG,
             zarno::assets::SOUND_METADATA }) {
        pHandler->handleAssetData(TAsset(Type, "x"), handedBlob("x"));
    }
    QSignalSpy Missing(m_pSheets.get(), &zarno::sprites::TSpritesheetManager::spritesheetMissing);
    // The null result and the single missing signal show that none of the four blobs was stored as
    // a sheet under the name "x".
    EXPECT_EQ(m_pSheets->getSpritesheet("x"), nullptr);
    EXPECT_EQ(Missing.count(), 1);
    EXPECT_TRUE(m_pAppearances->calls.isEmpty());
    EXPECT_TRUE(m_pMap->loaded.isEmpty());
    EXPECT_TRUE(m_pSoundMetadata->loaded.isEmpty());
    EXPECT_TRUE(m_StaticData.empty());
}

TEST_F(AssetHandlerTest, AppearancesBeforeTheSheetMetadataFail)
{
    // handleSpritesheetMetadata is deliberately not called on this handler.
    const auto pHandler = makeHandler();
    try {
        pHandler->handleAssetData(TAsset(zarno::assets::APPEARANCES, "appearances.dat"), handedBlob("types"));
        FAIL();
    } catch (const std::runtime_error& Error) {
        // The message is the violated condition itself, so this text changes if the member is
        // renamed.
        EXPECT_STREQ(Error.what(), "m_pSpritesheetsMetadataManager == nullptr");
    }
    // The check comes before the first call to the manager, so no half-loaded appearances are left
    // behind.
    EXPECT_TRUE(m_pAppearances->calls.isEmpty());
}

TEST_F(AssetHandlerTest, RequestsOfTheMapAndTheSoundsAreRelayedUnchanged)
{
    const auto pHandler = makeHandler();
    std::vector<std::pair<TAsset, bool>> Relayed;
    // The test connects just the handler's outgoing signal. The link from the map storage and the
    // sound metadata to the handler must have been made by the handler itself.
    QObject::connect(pHandler.get(), &TAssetHandler::newAssetDataToLoad,
        [&](TAsset Asset, bool Prioritized) { Relayed.emplace_back(Asset, Prioritized); });
    TAsset Picture(zarno::assets::MAP_RESOURCE, "area-1.png");
    // Differs from the default, so a relay that built a new asset from type and name alone would
    // be caught.
    Picture.reportErrors = false;
    Q_EMIT m_pMap->newAssetDataToLoad(Picture, false);
    Q_EMIT m_pSoundMetadata->newAssetDataToLoad(TAsset(zarno::assets::SOUND_FILE, "step.ogg"), true);
    // No event loop runs between emitting and checking, so the relay has to happen directly within
    // the emit.
    ASSERT_EQ(Relayed.size(), 2u);
    EXPECT_EQ(Relayed[0].first.file, "area-1.png");
    EXPECT_FALSE(Relayed[0].first.reportErrors);
    EXPECT_FALSE(Relayed[0].second);
    EXPECT_EQ(Relayed[1].first.type, zarno::assets::SOUND_FILE);
    EXPECT_TRUE(Relayed[1].second);
}

TEST_F(AssetHandlerTest, AMissingBlobIsReportedNotRead)
{
    const auto pHandler = makeHandler();
    for (const auto Type :
        { zarno::assets::SPRITESHEET, zarno::assets::STATIC_DATA, zarno::assets::MAP, zarno::assets::SOUND_FILE }) {
        try {
            pHandler->handleAssetData(TAsset(Type, "x"), nullptr);
            // Not fatal, unlike FAIL(), so the remaining types are still tried after one of them
            // fails to throw.
            ADD_FAILURE() << Type;
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "pData == nullptr");
        }
    }
    EXPECT_TRUE(m_pMap->loaded.isEmpty());
}

TEST_F(AssetHandlerTest, WithoutAudioDeviceACatalogueWithSoundsLoadsToTheEndWithOneWarning)
{
    testsupport::TTemporaryBaseDirectory Base;
    testsupport::TAssetTreeBuilder Tree(Base);
    // The catalogue lists two sound files but no sound metadata, and the handler below gets
    // neither sound consumer. Both files are still loaded and handed to it.
    Tree.content("appearances", "appearances.dat").sound("sound", "a.ogg").sound("sound", "b.ogg");
    Tree.writeCatalogs();
    Tree.writeAsset("appearances.dat", "types");
    Tree.writeSound("a.ogg", "noise");
    Tree.writeSound("b.ogg", "more noise");
    auto pFiles = std::make_shared<testsupport::TGatedAssetFileSystemHelper>(
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    // Opened before loading starts, since a closed gate would hold the workers and the run would
    // never complete.
    pFiles->open();
    zarno::assets::TAssetManager Manager("", std::make_shared<zarno::assets::TAssetAsyncLoader>(pFiles), nullptr);
    const auto pHandler = makeHandler(false, false);
    // Both connections are needed: this one brings the sheet metadata, without which the
    // appearances arriving through the second one would throw.
    QObject::connect(&Manager, &zarno::assets::TAssetManager::spritesheetMetadataComplete, pHandler.get(),
        &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(
        &Manager, &zarno::assets::TAssetManager::assetDataAccessible, pHandler.get(), &TAssetHandler::handleAssetData);
    QSignalSpy Complete(&Manager, &zarno::assets::TAssetManager::assetsComplete);
    QSignalSpy Errors(&Manager, &zarno::assets::TAssetManager::error);
    // Must exist before loadAssets(), so that the warning falls within the capture.
    testsupport::TLogCapture Log;

    Manager.loadAssets();

    // wait() runs the event loop and succeeds just for a signal emitted meanwhile. Completion
    // therefore has to arrive through the loop and not inside loadAssets().
    ASSERT_TRUE(Complete.wait(5000));
    EXPECT_EQ(Errors.count(), 0);
    // Two files are skipped but the warning appears once, so it is not repeated for each file.
    EXPECT_EQ(Log.messages().filter("the sound files of the catalogue are skipped").size(), 1);
    EXPECT_EQ(m_pAppearances->calls, QStringList({ "load types", "postprocess" }));
}

TEST_F(AssetHandlerTest, SoundFilesOfTheCatalogueReachTheCacheInTheStageTheirPriorityAsks)
{
    // Sound ids tie the parts together: id 1 is click.wav, used by a simple effect, and id 2 is
    // theme.wav, used as music. The same ids are looked up in the cache at the end.
    testsupport::TSoundCatalogueBuilder Catalogue;
    Catalogue.sound(1, "click.wav").sound(2, "theme.wav");
    Catalogue.simpleEffect(1, zarno::protobuf::sound::NUMERIC_SOUND_TYPE_UI, 1);
    Catalogue.music(1, 2, zarno::protobuf::sound::MUSIC_TYPE_MUSIC);
    testsupport::TTemporaryBaseDirectory Base;
    testsupport::TAssetTreeBuilder Tree(Base);
    // Just sounds.dat is listed in the catalogue files. click.wav and theme.wav are known from its
    // content alone and have to be requested later.
    Tree.content("appearances", "appearances.dat").sound("sounds", "sounds.dat");
    Tree.writeCatalogs();
    Tree.writeAsset("appearances.dat", "types");
    Tree.writeSound("sounds.dat", Catalogue.bytes());
    Tree.writeSound("click.wav", testsupport::TSoundFileGenerator::wav({ 22050, 1, 2205 }));
    Tree.writeSound("theme.wav", testsupport::TSoundFileGenerator::wav({ 22050, 2, 4410 }));
    const auto pZarnoFiles = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    auto pFiles = std::make_shared<testsupport::TGatedAssetFileSystemHelper>(pZarnoFiles);
    pFiles->open();
    zarno::assets::TAssetManager Manager("", std::make_shared<zarno::assets::TAssetAsyncLoader>(pFiles), nullptr);
    // The real metadata manager replaces the recording one, because the content of sounds.dat must
    // be parsed for the sound files to be requested.
    const auto pMetadata = std::make_shared<zarno::sound::TSoundMetadataManager>(2.0F);
    const auto pCache = std::make_shared<zarno::sound::TSoundManager>(pMetadata, pZarnoFiles, 60);
    // Tells the cache about the sounds when the metadata changes, so that it can match arriving
    // files to their ids.
    QObject::connect(pMetadata.get(), &zarno::sound::TSoundMetadataManager::metadataChanged, pCache.get(),
        &zarno::sound::TSoundManager::onSoundMetadataChanged);
    // The static data callbacks do nothing, as this tree holds no static data.
    TAssetHandler Handler(m_pSheets, m_pAppearances, pMetadata, pCache, m_pTraders, [](auto) {}, [](auto) {}, m_pMap);
    QObject::connect(
        &Manager, &zarno::assets::TAssetManager::spritesheetMetadataComplete, &Handler, &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(&Manager, &zarno::assets::TAssetManager::assetDataAccessible, &Handler, &TAssetHandler::handleAssetData);
    // Closes the circle: parsing the metadata makes the handler ask for the sound files, and the
    // manager loads them like other assets. Without this connection the two .wav files would never
    // arrive.
    QObject::connect(&Handler, &TAssetHandler::newAssetDataToLoad, &Manager,
        &zarno::assets::TAssetManager::onNewAdditionalAssetToLoad);
    // Created before loading starts, so its count covers the whole run.
    QSignalSpy Decoded(pCache.get(), &zarno::sound::TSoundManager::playableSoundsChanged);

    Manager.loadAssets();

    // One task: the effect's file decoded to samples; the music is kept as the file's bytes.
    ASSERT_TRUE(Decoded.wait(10000));
    // Gives a second notification that is already queued the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Decoded.count(), 1);
    // std::get throws if the entry holds another form of data, so this line also checks that the
    // effect was decoded.
    const auto& Samples = std::get<zarno::sound::TRawSoundSamples>(pCache->entry(1)->storedData);
    // Matches the 2205 given to the generator for click.wav, which has one channel.
    EXPECT_EQ(Samples.samples.size(), 2205u);
    // The music entry holds the unchanged file, byte for byte, so it has not been decoded.
    EXPECT_EQ(std::get<QByteArray>(pCache->entry(2)->storedData), Base.readFile("sounds/theme.wav"));
    auto Click = pCache->getPlayableSound(1);
    ASSERT_TRUE(Click);
    // The decoded effect is handed out as a shared, read-only buffer.
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const sf::SoundBuffer>>(Click->playableData()));
    EXPECT_TRUE(Click->hasData());
}
