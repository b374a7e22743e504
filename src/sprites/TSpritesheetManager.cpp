/*
 * Moves each sheet file between two maps: at rest, or being decompressed. getSpritesheet answers
 * from the cache, or takes the file from rest and starts the decompressor; the result comes back
 * through onDecompressingSpritesheetFinished, which stores the image or a placeholder and returns
 * the file to rest. A sheet dropped from the cache can therefore be decompressed again on the next
 * request.
 */
#include "sprites/TSpritesheetManager.h"

#include "sprites/SpriteGeometry.h"
#include "sprites/SpritesLogging.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

#include <QMutexLocker>

namespace zarno::sprites {

// Both objects are used without a null check, so both must be given.
TSpritesheetManager::TSpritesheetManager(
    std::shared_ptr<TSpritesheetDecompressor> pDecompressor, std::shared_ptr<TSpritesheetCache> pCache)
    : QObject(nullptr)
    , m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
    // The types have to be known before a signal carrying them can be queued to another thread.
    registerSpritesheetMetaTypes();
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
        &TSpritesheetManager::onDecompressingSpritesheetFinished);
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::addCompressedSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pData)
{
    QMutexLocker Lock(&m_Mutex);
    m_RestingSpritesheets.insert(SpritesheetID, pData);
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(TSpritesheetID SpritesheetID)
{
    TCompressedSpritesheetPointer pData;
    bool Missing = false;
    {
        QMutexLocker Lock(&m_Mutex);
        if (TSpritesheetPointer pCached = m_pCache->findSpritesheet(SpritesheetID)) {
            return pCached;
        }
        const auto Resting = m_RestingSpritesheets.find(SpritesheetID);
        if (Resting != m_RestingSpritesheets.end()) {
            pData = Resting.value();
            // Done under the same lock as the cache lookup, so two threads cannot both start the
            // same sheet. The second finds it neither cached nor at rest and reports it missing.
            m_RestingSpritesheets.erase(Resting);
            m_DecompressingSpritesheets.insert(SpritesheetID, pData);
        } else {
            Missing = true;
        }
    }
    // Emitted unlocked, so that a direct listener may call back into the manager.
    if (Missing) {
        Q_EMIT spritesheetMissing(SpritesheetID);
        return nullptr;
    }
    const bool Synchronous = dynamic_cast<TSpritesheetDecompressorSynchronous*>(m_pDecompressor.get()) != nullptr;
    try {
        // The mutex must be free here: a synchronous decompressor can reach
        // storeDecompressedSpritesheet within this call, and locking the non-recursive mutex twice
        // would deadlock.
        m_pDecompressor->decompress(SpritesheetID, pData);
    } catch (const std::exception& Error) {
        // Only the synchronous kind raises; the sheet is treated like one that does not decode.
        qCCritical(lcSprites).noquote()
            << Error.what() << "Try to delete this file and restart the client to get an uncorrupted version."
            << SpritesheetID;
        // Also brings the file back to rest; left in the decompressing map, the sheet would be
        // reported missing on later requests.
        onDecompressingSpritesheetFinished(SpritesheetID, nullptr);
    }
    // A pool decompressor delivers later. A synchronous one whose signal reached the slot directly
    // has already cached the image or placeholder, which the lookup below returns.
    if (!Synchronous) {
        return nullptr;
    }
    QMutexLocker Lock(&m_Mutex);
    return m_pCache->findSpritesheet(SpritesheetID);
}

void TSpritesheetManager::onDecompressingSpritesheetFinished(
    TSpritesheetID SpritesheetID, TSpritesheetPointer pSpritesheet)
{
    if (pSpritesheet && !pSpritesheet->isNull()) {
        storeDecompressedSpritesheet(SpritesheetID, pSpritesheet);
        return;
    }
    auto pPlaceholder
        = std::make_shared<QImage>(SpritesheetSideLength, SpritesheetSideLength, QImage::Format_ARGB32_Premultiplied);
    pPlaceholder->fill(Qt::magenta);
    // Stored before the signal, so a listener that asks for the sheet at once finds the
    // placeholder.
    storeDecompressedSpritesheet(SpritesheetID, pPlaceholder);
    Q_EMIT spritesheetUncompressFailed(SpritesheetID);
}

void TSpritesheetManager::storeDecompressedSpritesheet(TSpritesheetID SpritesheetID, TSpritesheetPointer pSpritesheet)
{
    QMutexLocker Lock(&m_Mutex);
    m_pCache->insertSpritesheet(SpritesheetID, pSpritesheet);
    // Expects a sheet that getSpritesheet has put in the decompressing map; for another id, take
    // returns an empty pointer.
    m_RestingSpritesheets.insert(SpritesheetID, m_DecompressingSpritesheets.take(SpritesheetID));
}

} // namespace zarno::sprites
