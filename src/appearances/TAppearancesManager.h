#pragma once

#include "appearances/TAppearanceType.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace zarno::sprites {
class TSpritesheetsMetadataManager;
}

namespace zarno::appearances {

// Owns every appearance type of the running client, loaded from the appearances file once the sprite-sheet
// metadata is known.
class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager();

    // Reading the file's types belongs to the appearances reader; until it exists the manager holds none.
    virtual void loadAppearances(
        const QByteArray& Data, std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata);
    virtual void postprocessAppearances(const zarno::sprites::TSpritesheetsMetadataManager& SpritesheetsMetadata);
    // Copies of the object types that carry NPC trade data, ascending by id.
    virtual std::vector<TAppearanceType> npcTradeAppearanceTypes() const;
};

} // namespace zarno::appearances
