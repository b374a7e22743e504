#pragma once

#include "sprites/TSpritesheetPointer.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

namespace zarno::sprites {

class TSpritesheetCache;
class TSpritesheetDecompressor;

// Keeps every sheet file for the whole run and hands out decompressed sheets from its cache, decompressing
// a sheet when it is first asked for. May be called from several threads; one mutex guards the two maps
// and the cache and is never held while a decompressor runs or a signal is emitted.
class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(
        std::shared_ptr<TSpritesheetDecompressor> pDecompressor, std::shared_ptr<TSpritesheetCache> pCache);
    ~TSpritesheetManager() override;

    // Replaces an earlier file of the same sheet.
    virtual void addCompressedSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pData);
    // Caches the sheet and puts its file back at rest.
    virtual void storeDecompressedSpritesheet(TSpritesheetID SpritesheetID, TSpritesheetPointer pSpritesheet);

    const std::shared_ptr<TSpritesheetCache>& cache() const { return m_pCache; }

Q_SIGNALS:
    void spritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID);
    // The sheet is not loaded yet, or is being decompressed: ask again later.
    void spritesheetMissing(zarno::sprites::TSpritesheetID SpritesheetID);

public Q_SLOTS:
    // Empty until the sheet is decompressed, except with a synchronous decompressor.
    virtual zarno::sprites::TSpritesheetPointer getSpritesheet(zarno::sprites::TSpritesheetID SpritesheetID);
    // A null or empty image is replaced by a magenta placeholder and reported.
    virtual void onDecompressingSpritesheetFinished(
        zarno::sprites::TSpritesheetID SpritesheetID, zarno::sprites::TSpritesheetPointer pSpritesheet);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_RestingSpritesheets;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_DecompressingSpritesheets;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    QMutex m_Mutex;
};

} // namespace zarno::sprites
