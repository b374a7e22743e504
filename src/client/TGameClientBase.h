#pragma once

#include "shared/TMilliseconds.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace zarno::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
class TAppearancesManager;
} // namespace zarno::appearances
namespace zarno::assets {
class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;
} // namespace zarno::assets
namespace zarno::config {
class TClientOptions;
class TZarnoConfig;
} // namespace zarno::config
namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace zarno::gamewindow {
class TCyclopediaMapDialogController;
}
namespace zarno::game {
class TGameActionRouter;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
class TTraderStorage;
} // namespace zarno::game
namespace zarno::gamewindow {
class TStoreAndResourceBalanceHelperController;
}
namespace zarno::minimap {
class TMinimapDiskIOAsync;
class TMinimapManager;
class TMinimapMarkerStorage;
class TMinimapTileManager;
class TMinimapTileStorage;
} // namespace zarno::minimap
namespace zarno::qmlcomponents {
class TAppearanceTypeHelperQmlService;
}
namespace zarno::renderer {
class TSpriteTextureProvider;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}
namespace zarno::sound {
class TSoundConfiguration;
class TSoundController;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;
} // namespace zarno::sound
namespace zarno::sprites {
class TResourceSpritesManager;
class TSpriteResolver;
class TSpritesheetManager;
} // namespace zarno::sprites

namespace zarno::client {

// Creates the managers that outlive every play session in a fixed order of steps and publishes some of them to QML.
// Knows nothing of the game window or of sessions; TGameClient adds those.
class TGameClientBase : public QObject
{
    Q_OBJECT

public:
    TGameClientBase(QQmlEngine* pQmlEngine, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig);
    ~TGameClientBase() override;

    // Runs the steps in order and emits initialized.
    virtual void initialize();
    virtual void initializeServices();
    virtual void initializeManagers();
    virtual void initializeMinimap();
    // The tile and marker storages load and save through the minimap disk I/O.
    void connectMinimapDiskIO();
    virtual void initializeSprites();
    virtual void initializeSpriteTextureProvider();
    virtual void initializeAssets();
    virtual void initializeAppearanceInstances();
    virtual void initializeSound();
    virtual void connectGameActionRouter();
    // The window the sprite textures are made for; a null window is only stored.
    virtual void setMainWindow(QQuickWindow* pMainWindow);
    virtual QQuickWindow* mainWindow() const { return m_pMainWindow; }

    // The checked getters raise std::logic_error while their member does not exist yet.
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> zarnoFileSystemHelper() const;
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }
    std::shared_ptr<zarno::config::TZarnoConfig> config() const { return m_pConfig; }
    std::shared_ptr<zarno::assets::TAssetManager> assetManager() const;
    std::shared_ptr<zarno::appearances::TAppearancesManager> appearancesManager() const;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory() const;
    std::shared_ptr<zarno::game::TTraderStorage> traderStorage() const;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> minimapTileStorage() const;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> minimapMarkerStorage() const;
    std::shared_ptr<zarno::minimap::TMinimapDiskIOAsync> minimapTileDiskIO() const;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> cyclopediaMapStaticDataStorage() const;
    std::shared_ptr<zarno::game::TGameActionRouter> gameActionRouter() const;
    // Hands the cyclopedia's map tab the client's minimap markers and static map data; std::logic_error while
    // either does not exist yet.
    void wireCyclopediaMapTab(zarno::gamewindow::TCyclopediaMapDialogController& MapTab) const;
    std::shared_ptr<zarno::sound::TSoundConfiguration> soundConfiguration() const { return m_pSoundConfiguration; }
    // Empty when no audio device was found at start.
    std::shared_ptr<zarno::sound::TSoundController> soundController() const { return m_pSoundController; }

Q_SIGNALS:
    void initialized();
    void mainWindowInitialized();

protected Q_SLOTS:
    virtual void onSpritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID);
    virtual void onAssetsComplete();
    virtual void onAssetsError();
    // The per-frame update of the long-lived managers, at the predicted time of the next frame.
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp);

protected:
    // Seam for tests: opens the default audio device once and warms up the decoder; false without a device.
    virtual bool probeAudioDevice();
    // Sets a root-context property of the engine; without an engine nothing is published.
    void publishContextProperty(const QString& Name, QObject* pObject);
    void publishContextProperty(const QString& Name, const QVariant& Value);

    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
    // Deleted with deleteLater: its worker threads may still deliver to it.
    std::shared_ptr<zarno::assets::TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<zarno::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<zarno::assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<zarno::assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<zarno::minimap::TMinimapManager> m_pMinimapManager;
    std::shared_ptr<zarno::minimap::TMinimapTileManager> m_pMinimapTileManager;
    // Reads and writes the tile storage's tiles and the marker file; the older-minimap import writes through it too.
    std::shared_ptr<zarno::minimap::TMinimapDiskIOAsync> m_pMinimapTileDiskIO;
    std::shared_ptr<zarno::sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<zarno::renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<zarno::sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceGenericStoragesManager>
        m_pAppearanceInstanceGenericStoragesManager;
    std::shared_ptr<zarno::sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::unique_ptr<zarno::game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::unique_ptr<zarno::game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<zarno::game::TGameActionRouter> m_pGameActionRouter;
    // Many requests of the marker storage within one pass of the event loop lead to one callback.
    QTimer m_markerStorageCallbackTimer;
    // Children of the QML engine.
    zarno::gamewindow::TStoreAndResourceBalanceHelperController* m_pStoreAndResourceBalanceHelperController = nullptr;
    zarno::qmlcomponents::TAppearanceTypeHelperQmlService* m_pAppearanceTypeHelperQmlService = nullptr;
    std::shared_ptr<zarno::sound::TSoundConfiguration> m_pSoundConfiguration;
    // The four sound members stay empty for the client's whole life when no audio device was found.
    std::shared_ptr<zarno::sound::TSoundController> m_pSoundController;
    std::shared_ptr<zarno::sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<zarno::sound::TSoundPlayerManager> m_pSoundPlayerManager;
    std::shared_ptr<zarno::sound::TSoundMetadataManager> m_pSoundMetadataManager;
};

} // namespace zarno::client
