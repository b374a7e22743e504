#pragma once

#include "sprites/TSpritesheetMetadata.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace zarno::sprites {

// Turns a sprite id into the sheet that holds it. Filled once while the content catalogue is read, read
// afterwards from one thread at a time: a lookup writes the one-entry cache, so there is no lock.
class TSpritesheetsMetadataManager
{
public:
    TSpritesheetsMetadataManager();
    virtual ~TSpritesheetsMetadataManager();

    // Raises std::invalid_argument "Spritesheet already stored" for a sheet id seen before.
    virtual void storeSpritesheetMetadata(TSpritesheetMetadata Metadata);
    // In ascending order of first sprite id; equal first ids keep their store order.
    virtual std::vector<QString> spritesheetIDs() const;
    virtual QString spritesheetIDForSpriteID(quint32 SpriteID);
    // The first sheet whose last sprite id is not below SpriteID, even when its range starts above it (the
    // catalogue leaves no gaps); the invalid metadata above every sheet.
    virtual TSpritesheetMetadata spritesheetMetadataForSpriteID(const quint32& SpriteID);
    // No caller needs more than the catalogue's sheets; kept so users can ask whether extra sheets exist.
    virtual bool hasAdditionalSpritesheets() const;

private:
    std::set<QString> m_StoredIDs;
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_Sheets;
    TSpritesheetMetadata m_LastLookup;
};

using TSpritesMetadataManagerPointer = std::shared_ptr<TSpritesheetsMetadataManager>;

} // namespace zarno::sprites
