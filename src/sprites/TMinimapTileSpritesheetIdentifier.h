/*
 * Identifies a minimap tile image by map coordinate, tile kind and scale, so the same tile at two
 * scales counts as two images. It holds only the description, not pixels.
 */
#pragma once

#include "sprites/ISpriteIdentifier.h"
#include "shared/geometry/TWorldMapCoordinate.h"

namespace zarno::sprites {

// One minimap tile image: 0 its colours, 1 its waypoint costs.
class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    // Must differ from the kind of other identifier classes, because equals casts its argument to
    // this class without a check.
    static constexpr qint32 Kind = 4;

    TMinimapTileSpritesheetIdentifier(const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint32 TileKind, float Scale)
        : m_Coordinate(Coordinate)
        , m_TileKind(TileKind)
        , m_Scale(Scale)
    {
    }

    qint32 kind() const override { return Kind; }
    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        // All members are values, so the clone shares nothing with the original.
        return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
    }
    bool equals(const ISpriteIdentifier& Other) const override;
    quint32 hash() const override;

    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    qint32 tileKind() const { return m_TileKind; }
    float scale() const { return m_Scale; }

private:
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    qint32 m_TileKind = 0;
    // Compared exactly by equals, so scales that differ only by rounding name different images.
    float m_Scale = 1.0f;
};

} // namespace zarno::sprites
