/*
 * Builds the client's long-lived managers, links them by shared pointers and Qt signals, and hands
 * some of them to QML as context properties. The constructor only stores what it is given;
 * initialize then runs the creating steps in an order where later steps use members that earlier
 * ones filled. A second phase starts when setMainWindow receives a window: it makes the sprite
 * texture provider and joins the managers to the game action router. After that,
 * onUpdateWithTimestamp passes each frame's time on to the appearance instances and the sound.
 * Sound and the QML engine are both optional, so code that touches them tests for empty pointers
 * first.
 */
#include "client/TGameClientBase.h"

#include "animation/TAnimator.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/instances/TAppearanceInstanceTracker.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "client/ClientLogging.h"
#include "client/TAssetHandler.h"
#include "client/TServiceFactory.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/StaticAssetData.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gamewindow/map/TCyclopediaMapDialogController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/shell/TTextCopyController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapManager.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TSpellInfoStorage.h"
#include "player/dialogs/TTraderStorage.h"
#include "protobuf/minimap.pb.h"
#include "qmlcomponents/appearance/TAppearanceTypeHelperQmlService.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "qmlcomponents/services/HighlightPulse.h"
#include "shared/DeferredDeletion.h"
#include "shared/SharedQmlNames.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/images/ImageStrips.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/AudioDevice.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "sprites/TResourceSpritesManager.h"
#include "sprites/TSpritesheetManager.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>
#include <stdexcept>

namespace zarno::client {

namespace {

// Returns a reference to the caller's own pointer and makes no copy, so pass it a member and not a
// temporary. The getters below return by value, which gives their callers a share in the
// ownership.
template <typename T> const std::shared_ptr<T>& checkedMember(const std::shared_ptr<T>& pMember, const char* Text)
{
    if (!pMember) {
        throw std::logic_error(Text);
    }
    return pMember;
}

} // namespace

// Creates no managers beyond the two info storages. The remaining steps are virtual, and a virtual
// call from a constructor would not reach a derived class's override, so they wait for initialize.
TGameClientBase::TGameClientBase(QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
    : m_pQmlEngine(pQmlEngine)
    , m_pZarnoFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pSpellInfoStorage(std::make_unique<zarno::game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_unique<zarno::game::TPassiveAbilityInfoStorage>())
{
    // With an interval of 0 the timer fires as soon as control is back in the event loop and
    // pending events are handled. initializeMinimap makes it single-shot and connects it.
    m_markerStorageCallbackTimer.setInterval(0);
}

// Members are destroyed in reverse order of declaration, and the controller is declared before the
// player manager, so without the explicit resets the client would let go of the player manager
// first. The destructor also has to stay in this file: the header only forward-declares the types
// held by unique_ptr, and deleting them needs the full types.
TGameClientBase::~TGameClientBase()
{
    // The controller plays on the player manager's streams: it goes first.
    m_pSoundController.reset();
    // A reset gives up only the client's own share; an object that others still hold lives on
    // until they release it.
    m_pSoundPlayerManager.reset();
}

// This member comes from the constructor and not from a step. A client built with a null helper
// therefore throws here at any time, while initializeManagers and initializeAssets test the member
// themselves and go on without it.
std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> TGameClientBase::zarnoFileSystemHelper() const
{
    return checkedMember(m_pZarnoFileSystemHelper, "m_pZarnoFileSystemHelper was not initialized yet");
}

// Throws until initializeAssets has run.
std::shared_ptr<zarno::assets::TAssetManager> TGameClientBase::assetManager() const
{
    return checkedMember(m_pAssetManager, "m_pAssetManager was not initialized yet");
}

std::shared_ptr<zarno::appearances::TAppearancesManager> TGameClientBase::appearancesManager() const
{
    return checkedMember(m_pAppearancesManager, "m_pAppearancesManager was not initialized yet");
}

// Throws until initializeAppearanceInstances has run, although the appearances manager behind the
// factory exists since initializeManagers.
std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> TGameClientBase::appearanceInstanceFactory() const
{
    return checkedMember(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory was not initialized yet");
}

std::shared_ptr<zarno::game::TTraderStorage> TGameClientBase::traderStorage() const
{
    return checkedMember(m_pTraderStorage, "m_pTraderStorage was not initialized yet");
}

std::shared_ptr<zarno::minimap::TMinimapTileStorage> TGameClientBase::minimapTileStorage() const
{
    return checkedMember(m_pMinimapTileStorage, "m_pMinimapTileStorage was not initialized yet");
}

std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> TGameClientBase::minimapMarkerStorage() const
{
    return checkedMember(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage was not initialized yet");
}

// Filled by the last step, initializeMinimap, so an earlier step that calls this gets the
// exception. The tile manager's separate disk object is not reachable here.
std::shared_ptr<zarno::minimap::TMinimapDiskIOAsync> TGameClientBase::minimapTileDiskIO() const
{
    return checkedMember(m_pMinimapTileDiskIO, "m_pMinimapTileDiskIO was not initialized yet");
}

std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::cyclopediaMapStaticDataStorage() const
{
    return checkedMember(
        m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage was not initialized yet");
}

// The router exists from initializeManagers on, but its publishers and handlers are joined to it
// only in connectGameActionRouter, once there is a window.
std::shared_ptr<zarno::game::TGameActionRouter> TGameClientBase::gameActionRouter() const
{
    return checkedMember(m_pGameActionRouter, "m_pGameActionRouter was not initialized yet");
}

// Can succeed only after initializeAssets, which creates the static data storage; the marker
// storage is older and comes from initializeManagers.
void TGameClientBase::wireCyclopediaMapTab(zarno::gamewindow::TCyclopediaMapDialogController& MapTab) const
{
    MapTab.setMinimapMarkerStorage(minimapMarkerStorage());
    MapTab.setCyclopediaMapStaticDataStorage(cyclopediaMapStaticDataStorage());
}

// The QML context does not take ownership of the object, so whoever publishes one must keep it
// alive for as long as QML may use the name.
void TGameClientBase::publishContextProperty(const QString& Name, QObject* pObject)
{
    if (m_pQmlEngine != nullptr) {
        m_pQmlEngine->rootContext()->setContextProperty(Name, pObject);
    }
}

// For plain values. A pointer to a QObject subclass picks the other overload, because a pointer
// conversion to the base class ranks above a conversion through QVariant's constructor.
void TGameClientBase::publishContextProperty(const QString& Name, const QVariant& Value)
{
    if (m_pQmlEngine != nullptr) {
        m_pQmlEngine->rootContext()->setContextProperty(Name, Value);
    }
}

// The order carries dependencies. The managers come first because the other steps read them. Sound
// precedes assets because the asset handler is given the sound pointers as they are at that
// moment. Assets precede the minimap because the minimap manager takes the cyclopedia's static
// data storage. Moving a step up would pass on an empty pointer without an error at that place.
void TGameClientBase::initialize()
{
    initializeManagers();
    initializeSound();
    initializeServices();
    initializeAssets();
    initializeSprites();
    initializeAppearanceInstances();
    initializeMinimap();
    Q_EMIT initialized();
}

// Needs initializeManagers to have run, since the appearance helper is built with the appearances
// manager.
void TGameClientBase::initializeServices()
{
    zarno::gamewindow::TMouseCursorController::setInstance(
        std::make_shared<zarno::gamewindow::TMouseCursorController>(m_pQmlEngine, m_pClientOptions));
    auto pTextCopyController = std::make_shared<zarno::gamewindow::TTextCopyController>();
    zarno::gamewindow::TTextCopyController::setInstance(pTextCopyController);
    // The local shared pointer ends with this method, so the published raw pointer relies on the
    // registered instance staying alive.
    publishContextProperty(QStringLiteral("zarnoTextCopyController"), pTextCopyController.get());
    // Without an engine (tests) the client itself keeps them.
    QObject* pParent = m_pQmlEngine != nullptr ? static_cast<QObject*>(m_pQmlEngine) : this;
    // The member does not own the object. Its QObject parent deletes it: the engine if there is
    // one, otherwise this client.
    m_pStoreAndResourceBalanceHelperController
        = new zarno::gamewindow::TStoreAndResourceBalanceHelperController(pParent);
    publishContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), m_pStoreAndResourceBalanceHelperController);
    m_pAppearanceTypeHelperQmlService
        = new zarno::qmlcomponents::TAppearanceTypeHelperQmlService(m_pAppearancesManager, pParent);
    publishContextProperty(QStringLiteral("AppearanceTypeHelper"), m_pAppearanceTypeHelperQmlService);
}

// Makes the objects that need nothing from the other steps. Within the method the tile storage
// must come before the tile manager, which is constructed with it.
void TGameClientBase::initializeManagers()
{
    const TServiceFactory Factory = m_pConfig ? TServiceFactory(m_pConfig) : TServiceFactory();
    m_pSpritesheetManager = Factory.createSpritesheetManager();
    // The assets live below the base directory the client was given, the one its options and logs use too.
    m_pAssetFileSystemHelper = std::make_shared<zarno::assets::TAssetFileSystemHelper>(m_pZarnoFileSystemHelper
            ? m_pZarnoFileSystemHelper
            : TServiceFactory::makeFileSystemHelpers(zarno::shared::getBaseDirectory().absolutePath()));
    m_pAppearancesManager = std::make_shared<zarno::appearances::TAppearancesManager>();
    m_pTraderStorage = std::make_shared<zarno::game::TTraderStorage>();
    m_pResourceSpritesManager = std::make_shared<zarno::sprites::TResourceSpritesManager>();
    m_pMinimapTileStorage = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    // Created this early because initializeAssets builds the cyclopedia's static data storage on
    // it and initializeMinimap connects it to the timer and the disk.
    m_pMinimapMarkerStorage = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // The tile manager reads tiles the storage does not hold through a disk input and output of its own.
    m_pMinimapTileManager = std::make_shared<zarno::minimap::TMinimapTileManager>(
        std::make_shared<zarno::minimap::TMinimapDiskIOAsync>(m_pZarnoFileSystemHelper), m_pMinimapTileStorage);
    zarno::animation::TAnimator::setRandomNumberGenerator(::shared::TRandomNumberGenerator::instance());
    m_pGameActionRouter = std::make_shared<zarno::game::TGameActionRouter>();
    // Image providers belong to an engine, so a client without one skips them.
    if (m_pQmlEngine != nullptr) {
        zarno::shared::registerImageProviders(*m_pQmlEngine);
    }
}

void TGameClientBase::initializeMinimap()
{
    // A second disk object besides the one given to the tile manager in initializeManagers. This
    // one serves the two storages through the signals set up in connectMinimapDiskIO.
    m_pMinimapTileDiskIO = std::make_shared<zarno::minimap::TMinimapDiskIOAsync>(m_pZarnoFileSystemHelper);
    m_pMinimapManager = std::make_shared<zarno::minimap::TMinimapManager>(m_pCyclopediaMapStaticDataStorage);
    publishContextProperty(zarno::shared::MINIMAP_MANAGER_CONTEXT_NAME, m_pMinimapManager.get());
    // Without single-shot mode a timer with interval 0 would fire again on every pass of the event
    // loop.
    m_markerStorageCallbackTimer.setSingleShot(true);
    // Starting a running timer restarts it, so three requests before control returns to the event
    // loop still give one timeout. The empty qOverload picks the start without arguments, which
    // keeps the interval set in the constructor.
    connect(m_pMinimapMarkerStorage.get(), &zarno::minimap::TMinimapMarkerStorage::requestDelayedCallback,
        &m_markerStorageCallbackTimer, qOverload<>(&QTimer::start));
    connect(&m_markerStorageCallbackTimer, &QTimer::timeout, m_pMinimapMarkerStorage.get(),
        &zarno::minimap::TMinimapMarkerStorage::onDelayedCallback);
    connectMinimapDiskIO();
}

// Requests go from the storages to the disk object, and results come back by signals of their own.
// Both storages and the disk object must exist, so initializeMinimap calls this last.
void TGameClientBase::connectMinimapDiskIO()
{
    using zarno::minimap::TMinimapDiskIO;
    using zarno::minimap::TMinimapMarkerStorage;
    using zarno::minimap::TMinimapTileStorage;
    TMinimapDiskIO* pDiskIO = m_pMinimapTileDiskIO.get();
    connect(m_pMinimapMarkerStorage.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
        pDiskIO, &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
    connect(m_pMinimapTileStorage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk, pDiskIO,
        &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
    connect(m_pMinimapTileStorage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk, pDiskIO,
        &TMinimapDiskIO::saveTileToFileSystemIfPossible);
    // Queued, so a loaded tile reaches the storage from the event loop and not as a nested call
    // while the storage is still emitting its load request. Queued arguments are copied, so their
    // types must be known to Qt's meta-type system.
    connect(pDiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded, m_pMinimapTileStorage.get(),
        &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    // Uses the default connection type: a failure reported in the storage's own thread is handled
    // at once, inside the emit.
    connect(pDiskIO, &TMinimapDiskIO::loadingMinimapTileFailed, m_pMinimapTileStorage.get(),
        &TMinimapTileStorage::loadingMinimapTileFailed);
    connect(pDiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded, m_pMinimapMarkerStorage.get(),
        &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
}

// The resolver joins the spritesheet manager and the minimap tile manager, both from
// initializeManagers. The texture provider that uses the resolver has to wait for a window.
void TGameClientBase::initializeSprites()
{
    connect(m_pSpritesheetManager.get(), &zarno::sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
        &TGameClientBase::onSpritesheetUncompressFailed);
    m_pSpriteResolver = std::make_shared<zarno::sprites::TSpriteResolver>(m_pSpritesheetManager, m_pMinimapTileManager);
    publishContextProperty(zarno::shared::RESOURCE_SPRITES_MANAGER_CONTEXT_NAME, m_pResourceSpritesManager.get());
}

// Called from setMainWindow and not from initialize, because the provider is built with the
// window. The resolver from initializeSprites must exist by then.
void TGameClientBase::initializeSpriteTextureProvider()
{
    m_pSpriteTextureProvider
        = std::make_shared<zarno::renderer::TSpriteTextureProvider>(m_pMainWindow, m_pSpriteResolver);
    publishContextProperty(QStringLiteral("SpriteTextureProvider"), m_pSpriteTextureProvider.get());
}

void TGameClientBase::initializeAssets()
{
    const QString AssetsHash = m_pZarnoFileSystemHelper ? m_pZarnoFileSystemHelper->getAssetsJsonHash() : QString();
    // The custom deleter is kept with the shared ownership, so it runs whichever holder lets go
    // last. make_shared cannot take a deleter, which is why the loader is created with new.
    m_pAssetAsyncLoader = std::shared_ptr<zarno::assets::TAssetAsyncLoader>(
        new zarno::assets::TAssetAsyncLoader(m_pAssetFileSystemHelper),
        // The client itself goes in Qt's last deferred-delete pass at quit, where a delete posted then would never
        // come: the loader would never stop its workers.
        [](zarno::assets::TAssetAsyncLoader* pLoader) { ::shared::deleteLaterOrNow(pLoader); });
    m_pAssetManager = std::make_shared<zarno::assets::TAssetManager>(AssetsHash, m_pAssetAsyncLoader, nullptr);
    // Must come before the asset handler, which receives this storage as its last argument.
    m_pCyclopediaMapStaticDataStorage
        = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMinimapMarkerStorage);
    connect(this, &TGameClientBase::mainWindowInitialized, m_pCyclopediaMapStaticDataStorage.get(),
        &zarno::cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    // The two sound pointers are empty here when initializeSound found no audio device.
    m_pAssetHandler = std::make_shared<zarno::assets::TAssetHandler>(
        m_pSpritesheetManager, m_pAppearancesManager, m_pSoundMetadataManager, m_pSoundManager, m_pTraderStorage,
        [](zarno::cyclopedia::TStaticContentInformation Information) {
            // Every view that names a race reads the tables: they are filled before anything asks.
            zarno::cyclopedia::setRaceTablesFromStaticData(Information.monsters, Information.bossMonsters);
            // The sorted tables serve the lookups by id: the houses of every session's houses storage among them.
            zarno::assets::storeStaticData(Information);
            // The move comes last because the two calls above still read Information, and after it
            // the contents can no longer be relied on.
            zarno::cyclopedia::setStaticContentInformation(std::move(Information));
        },
        [](zarno::cyclopedia::TStaticMapData MapData) {
            // The houses of the cyclopedia map look their buildings up in the sorted table.
            zarno::assets::storeStaticMapData(MapData);
            // Moved only after the sorted table has been filled from the same data.
            zarno::cyclopedia::setStaticMapData(std::move(MapData));
        },
        m_pCyclopediaMapStaticDataStorage);

    auto* pAssetManager = m_pAssetManager.get();
    auto* pAssetHandler = m_pAssetHandler.get();
    connect(pAssetManager, &zarno::assets::TAssetManager::spritesheetMetadataComplete, pAssetHandler,
        &zarno::assets::TAssetHandler::handleSpritesheetMetadata);
    connect(pAssetManager, &zarno::assets::TAssetManager::assetDataAccessible, pAssetHandler,
        &zarno::assets::TAssetHandler::handleAssetData);
    connect(pAssetManager, &zarno::assets::TAssetManager::assetsComplete, this, &TGameClientBase::onAssetsComplete);
    connect(pAssetManager, &zarno::assets::TAssetManager::error, this, &TGameClientBase::onAssetsError);
    // Closes a loop: the manager announces accessible data, the handler processes it and may name
    // further assets, and these go back to the manager to be loaded.
    connect(pAssetHandler, &zarno::assets::TAssetHandler::newAssetDataToLoad, pAssetManager,
        &zarno::assets::TAssetManager::onNewAdditionalAssetToLoad);
    // initializeSound fills both pointers or neither. Without the test, connect would be called
    // with null objects on a machine without audio.
    if (m_pSoundMetadataManager && m_pSoundManager) {
        connect(m_pSoundMetadataManager.get(), &zarno::sound::TSoundMetadataManager::metadataChanged,
            m_pSoundManager.get(), &zarno::sound::TSoundManager::onSoundMetadataChanged);
    }
    // A sheet that is asked for but missing is moved ahead in loading. Requests from the
    // appearance instance tracker, connected in initializeAppearanceInstances, can end here too,
    // as they go to the same spritesheet manager.
    connect(m_pSpritesheetManager.get(), &zarno::sprites::TSpritesheetManager::spritesheetMissing,
        m_pAssetAsyncLoader.get(), &zarno::assets::TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

void TGameClientBase::initializeAppearanceInstances()
{
    m_pAppearanceInstanceFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(m_pAppearancesManager);
    // The first instance of a type asks for its sheets ahead of the others.
    connect(m_pAppearanceInstanceFactory->tracker().get(),
        &zarno::appearances::TAppearanceInstanceTracker::loadSpritesheetWithID, m_pSpritesheetManager.get(),
        &zarno::sprites::TSpritesheetManager::getSpritesheet);
    // Until this member is set, onUpdateWithTimestamp skips the appearance instances.
    m_pAppearanceInstanceGenericStoragesManager
        = std::make_shared<zarno::appearances::TAppearanceInstanceGenericStoragesManager>(m_pAppearanceInstanceFactory);
    publishContextProperty(zarno::shared::APPEARANCE_INSTANCE_GENERIC_STORAGE_MANAGER_CONTEXT_NAME,
        m_pAppearanceInstanceGenericStoragesManager.get());
}

// The leading colon makes this a path in Qt's resource system, so the probe does not look for a
// sound file on disk.
bool TGameClientBase::probeAudioDevice()
{
    return zarno::sound::probeAudioDevice(QStringLiteral(":/sounds/empty.wav"));
}

void TGameClientBase::initializeSound()
{
    const zarno::config::TSoundSettings Settings = zarno::config::TZarnoConfig::getSoundConfigurationDefaults();
    // Created before the device is tested, so soundConfiguration returns an object even when the
    // client stays silent.
    m_pSoundConfiguration = std::make_shared<zarno::sound::TSoundConfiguration>(Settings, m_pClientOptions);
    // The test short-circuits: with failInitialization set, the probe is not run and the device
    // counts as unavailable.
    zarno::sound::setAudioDeviceAvailable(!Settings.failInitialization && probeAudioDevice());
    if (!zarno::sound::isAudioDeviceAvailable()) {
        qCWarning(lcClient) << "Sound engine could not not be initialized";
        // Leaves the four sound members empty. The later steps and the frame update cope with
        // that, so the client runs on without sound.
        return;
    }
    // From here the order follows the constructor arguments: metadata manager, sound manager,
    // player manager, and then the controller that takes all three.
    m_pSoundMetadataManager
        = std::make_shared<zarno::sound::TSoundMetadataManager>(Settings.ambienceStreamSingleSoundsDelayMultiplier);
    m_pSoundManager = std::make_shared<zarno::sound::TSoundManager>(
        m_pSoundMetadataManager, m_pZarnoFileSystemHelper, Settings.playableSoundDataCachingTimeInSeconds);
    m_pSoundPlayerManager = std::make_shared<zarno::sound::TSoundPlayerManager>(Settings.numberOfSoundStreams);
    // A player that waits for its sound's data starts once the data is there.
    connect(m_pSoundManager.get(), &zarno::sound::TSoundManager::playableSoundsChanged, m_pSoundPlayerManager.get(),
        &zarno::sound::TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    m_pSoundController = std::make_shared<zarno::sound::TSoundController>(
        m_pSoundMetadataManager, m_pSoundManager, m_pSoundPlayerManager, m_pSoundConfiguration);
    // The players hold the device now; the probe's hold on it ends.
    zarno::sound::releaseAudioDeviceWarmUp();
}

// Wires both directions: three objects publish actions into the internal router, and the
// registered handlers receive actions from the public one. The router, tile manager, resolver and
// static data storage come from initialize, and the texture provider from setMainWindow just
// before, so this cannot be one of the initialize steps.
void TGameClientBase::connectGameActionRouter()
{
    const auto* pRouter = m_pGameActionRouter->getInternalRouter().get();
    connect(m_pMinimapTileManager.get(), &zarno::minimap::TMinimapTileManager::publishGameAction, pRouter,
        &zarno::game::TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pSpriteResolver.get(), &zarno::sprites::TSpriteResolver::publishGameAction, pRouter,
        &zarno::game::TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pCyclopediaMapStaticDataStorage.get(),
        &zarno::cyclopedia::TCyclopediaMapStaticDataStorage::publishGameAction, pRouter,
        &zarno::game::TInternalGameActionRouter::handleGameActionInternal);

    // Through the router's own wrapper, so that a handler that throws is logged and the others still hear the action.
    m_pGameActionRouter->registerGameActionHandler(m_pMinimapTileManager);
    m_pGameActionRouter->registerGameActionHandler(m_pSpriteTextureProvider);
    m_pGameActionRouter->registerGameActionHandler(m_pSpriteResolver);
    m_pGameActionRouter->registerGameActionHandler(m_pCyclopediaMapStaticDataStorage);
    // Without an audio device there is no controller to register.
    if (m_pSoundController) {
        m_pGameActionRouter->registerGameActionHandler(m_pSoundController);
    }
}

// Expects initialize to have run, because the router and the sprite resolver are used without a
// check.
void TGameClientBase::setMainWindow(QQuickWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    // Returning here also means that mainWindowInitialized is not emitted for a null window.
    if (m_pMainWindow == nullptr) {
        return;
    }
    // Order matters: the provider must exist before connectGameActionRouter registers it. The
    // signal comes last, so an action that the static data storage publishes in answer to it
    // already finds the router connected.
    initializeSpriteTextureProvider();
    connectGameActionRouter();
    Q_EMIT mainWindowInitialized();
}

// The base class does nothing here. The connection in initializeSprites names this virtual method,
// so a derived class reacts by overriding it and needs no connect of its own.
void TGameClientBase::onSpritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
}

// This and onAssetsError are empty hooks of the same kind, connected in initializeAssets; a
// derived class's override is called through the existing connection.
void TGameClientBase::onAssetsComplete() { }

void TGameClientBase::onAssetsError() { }

// Each manager is tested separately, so a frame that arrives before initialize, or on a client
// without sound, still updates the pulse.
void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp)
{
    if (m_pAppearanceInstanceGenericStoragesManager) {
        m_pAppearanceInstanceGenericStoragesManager->updateAppearanceInstances(Timestamp);
    }
    if (m_pSoundController) {
        m_pSoundController->update(Timestamp);
    }
    // The playable sound cache follows the frames' clock and lets go of sounds unused for its caching time.
    if (m_pSoundManager) {
        m_pSoundManager->updateWithTimestamp(Timestamp);
    }
    // Swings between 0.375 and 0.6 with a period of about 628 ms.
    const double Pulse = 0.75 * (0.65F + 0.15F * std::sin(static_cast<double>(Timestamp) / 100.0));
    // At time 0 the sine is 0 and the pulse is 0.75 * 0.65 = 0.4875, the middle of the range. At
    // 157 ms the sine is close to 1, giving about 0.6, and at 471 ms close to -1, giving about
    // 0.375. The value depends on the timestamp alone, so dropped frames do not shift the rhythm.
    zarno::qmlcomponents::setHighlightPulse(static_cast<float>(Pulse));
}

} // namespace zarno::client
