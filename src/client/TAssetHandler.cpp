/*
 * Routes each delivered asset by its type to the part of the client that uses it. The spritesheet
 * metadata comes by a slot of its own and is kept, because the appearances cannot be loaded
 * without it; it has to arrive first. Requests for further files travel the other way, from the
 * map storage and the sound metadata through this object's signal.
 */
#include "client/TAssetHandler.h"

#include "appearances/TAppearancesManager.h"
#include "assets/AssetsLogging.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "player/dialogs/TTraderStorage.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundManager.h"
#include "sprites/TSpritesheetManager.h"

#include <stdexcept>

namespace zarno::assets {

TAssetHandler::TAssetHandler(std::shared_ptr<zarno::sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::sound::TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<zarno::sound::TSoundManager> pSoundManager,
    std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage, TStaticDataReceiver StoreStaticData,
    TStaticMapDataReceiver StoreStaticMapData,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_StoreStaticData(std::move(StoreStaticData))
    , m_StoreStaticMapData(std::move(StoreStaticMapData))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
{
    // Signal to signal: a request is passed on with its arguments unchanged, and no code of this
    // class runs in between.
    if (m_pCyclopediaMapStorage) {
        connect(m_pCyclopediaMapStorage.get(), &zarno::cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad,
            this, &TAssetHandler::newAssetDataToLoad);
    }
    if (m_pSoundMetadataManager) {
        connect(m_pSoundMetadataManager.get(), &zarno::sound::TSoundMetadataManager::newAssetDataToLoad, this,
            &TAssetHandler::newAssetDataToLoad);
    }
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleSpritesheetMetadata(
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager)
{
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

void TAssetHandler::handleAssetData(TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    // Checked ahead of the type, so even a type that is ignored below throws when it comes without
    // data.
    if (!pData) {
        throw std::runtime_error("pData == nullptr");
    }
    switch (Asset.type) {
    case SPRITESHEET:
    case MAP_RESOURCE:
        // Map resources take the same way as spritesheets and are told apart by file name alone.
        m_pSpritesheetManager->addCompressedSpritesheet(Asset.file, pData);
        return;
    case APPEARANCES:
        loadAppearances(pData->getData());
        return;
    case STATIC_DATA:
        m_StoreStaticData(parseStaticData(pData->getData()));
        return;
    case STATIC_MAP_DATA:
        m_StoreStaticMapData(parseStaticMapData(pData->getData()));
        return;
    case MAP:
        m_pCyclopediaMapStorage->loadMapData(pData->getData());
        return;
    case SOUND_METADATA:
        // Without a metadata manager the file is dropped silently, unlike the sound files below,
        // which leave one warning.
        if (m_pSoundMetadataManager) {
            m_pSoundMetadataManager->load(pData->getData(), Asset);
        }
        return;
    case SOUND_FILE:
        if (m_pSoundManager) {
            m_pSoundManager->soundFileArrived(Asset.file, pData);
        } else if (!m_SoundFilesSkipped) {
            // Without an audio device there is no sound manager; the catalogue still lists the files.
            m_SoundFilesSkipped = true;
            qCWarning(lcAssets) << "No sound manager: the sound files of the catalogue are skipped";
        }
        return;
    // Nothing to hand on for these. They are listed instead of covered by a default, so that a
    // compiler can point out a type added later.
    case NONE:
    case CONTENT_CATALOG:
    case SOUND_CATALOG:
        return;
    }
}

void TAssetHandler::loadAppearances(const QByteArray& Data)
{
    // Throws when appearances arrive before the metadata, and nothing has been changed by then.
    if (!m_pSpritesheetsMetadataManager) {
        throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
    }
    // The order matters: postprocessing works on the loaded appearances, and the trader storage
    // takes its types from the finished result.
    m_pAppearancesManager->loadAppearances(Data, m_pSpritesheetsMetadataManager);
    m_pAppearancesManager->postprocessAppearances(*m_pSpritesheetsMetadataManager);
    m_pTraderStorage->addObjectTypes(m_pAppearancesManager->npcTradeAppearanceTypes());
}

} // namespace zarno::assets
