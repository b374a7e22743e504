#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QImage>
#include <QtGlobal>

#include <optional>

namespace zarno::sprites {

// The pictures of the minimap's tiles as the sprite side asks for them; the minimap keeps the tiles, so the sprite
// side names only this.
class IMinimapTileImageSource
{
public:
    virtual ~IMinimapTileImageSource() = default;

    // The picture of kind TileKind (0 its colours, 1 its unexplored mask, any other a null picture) of the tile at
    // Coordinate; nothing while the tile is not available, and the sprite side asks again later unless the tile
    // is missing.
    virtual std::optional<QImage> minimapTileImage(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint32 TileKind)
        = 0;
    // The tile at Coordinate does not exist: its load failed, or there is nothing to load it from. The sprite side
    // shows a stand-in picture instead of asking again.
    virtual bool isMinimapTileMissing(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const = 0;
};

} // namespace zarno::sprites
