/*
 * Gives minimap tile identifiers value equality and a matching hash over coordinate, tile kind and
 * scale.
 */
#include "sprites/TMinimapTileSpritesheetIdentifier.h"

#include "sprites/SpriteIdentifierHash.h"

#include <cstring>

namespace zarno::sprites {

bool TMinimapTileSpritesheetIdentifier::equals(const ISpriteIdentifier& Other) const
{
    // Unchecked cast: the caller must have made sure that Other is a tile identifier.
    const auto& That = static_cast<const TMinimapTileSpritesheetIdentifier&>(Other);
    return m_Coordinate == That.m_Coordinate && m_TileKind == That.m_TileKind && m_Scale == That.m_Scale;
}

quint32 TMinimapTileSpritesheetIdentifier::hash() const
{
    // Unsigned arithmetic lets large or negative coordinates wrap without undefined behaviour. For
    // x 1, y 2, z 0 this is 1 ^ 2066 ^ 0 = 2067.
    const quint32 Position = static_cast<quint32>(m_Coordinate.x) ^ (static_cast<quint32>(m_Coordinate.y) * 1033u)
                             ^ (static_cast<quint32>(m_Coordinate.z) * 1000037u);
    // Adding 0.0f turns -0.0 into 0.0, which compares equal and must hash alike.
    const float Scale = m_Scale + 0.0f;
    quint32 ScaleBits = 0;
    // Copies the float's bits, since a numeric cast would drop the fraction and make 0.25 and 0.5
    // collide.
    std::memcpy(&ScaleBits, &Scale, sizeof(ScaleBits));
    return hashCombine(hashCombine(hashCombine(0, Position), ScaleBits), static_cast<quint32>(m_TileKind));
}

} // namespace zarno::sprites
