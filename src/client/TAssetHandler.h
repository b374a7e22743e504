/*
 * Declares the receiving end of asset delivery: two slots take in files and spritesheet metadata,
 * and one signal asks for more. The consumers are shared, so they live at least as long as the
 * handler. Static data and static map data go to callbacks instead, which keeps their owners
 * unknown to this class.
 */
#pragma once

#include "assets/TAsset.h"
#include "cyclopedia/TStaticContentInformation.h"
#include "cyclopedia/map/TStaticMapData.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QObject>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}
namespace zarno::appearances {
class TAppearancesManager;
}
namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace zarno::game {
class TTraderStorage;
}
namespace zarno::sound {
class TSoundManager;
class TSoundMetadataManager;
} // namespace zarno::sound
namespace zarno::sprites {
class TSpritesheetManager;
}

namespace zarno::assets {

// Knows which part of the client consumes which kind of asset and hands every delivered file to it, on the
// GUI thread. Relays the further requests of the map storage and the sound metadata. Consumers' exceptions
// pass through to the asset manager, which reports them.
class TAssetHandler : public QObject
{
    Q_OBJECT

public:
    using TStaticDataReceiver = std::function<void(zarno::cyclopedia::TStaticContentInformation)>;
    using TStaticMapDataReceiver = std::function<void(zarno::cyclopedia::TStaticMapData)>;

    // Either sound manager may be null; its assets are then skipped. Both callbacks must be set,
    // since calling an empty std::function throws.
    TAssetHandler(std::shared_ptr<zarno::sprites::TSpritesheetManager> pSpritesheetManager,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::sound::TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<zarno::sound::TSoundManager> pSoundManager,
        std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage, TStaticDataReceiver StoreStaticData,
        TStaticMapDataReceiver StoreStaticMapData,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStorage,
        QObject* pParent = nullptr);
    ~TAssetHandler() override;

public Q_SLOTS:
    // The shared pointer is taken by value, so the data stays alive for the whole call.
    virtual void handleAssetData(zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // Has to be called before the appearances are delivered; a later call replaces the stored
    // metadata but does not load the appearances again.
    virtual void handleSpritesheetMetadata(
        std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager);

Q_SIGNALS:
    // Also emitted by the connections made in the constructor, with Prioritized as the sender gave
    // it.
    void newAssetDataToLoad(zarno::assets::TAsset AssetToLoad, bool Prioritized);

private:
    void loadAppearances(const QByteArray& Data);

    std::shared_ptr<zarno::sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<zarno::sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraderStorage;
    TStaticDataReceiver m_StoreStaticData;
    TStaticMapDataReceiver m_StoreStaticMapData;
    // Null until handleSpritesheetMetadata has run.
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStorage;
    // Set at the first skipped sound file, so that a whole catalogue of them logs one warning per
    // handler.
    bool m_SoundFilesSkipped = false;
};

} // namespace zarno::assets
