/*
 * Makes a list of colours usable as a sprite key: copying, comparing and hashing all work on the
 * colours alone.
 */
#include "appearances/sprites/TCreatureMarkAppearanceInstanceSpriteInfo.h"

#include "sprites/SpriteIdentifierHash.h"

namespace zarno::appearances {

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> Colors)
    : m_Colors(std::move(Colors))
{
}

std::unique_ptr<zarno::sprites::ISpriteIdentifier> TCreatureMarkAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(*this);
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equals(const zarno::sprites::ISpriteIdentifier& Other) const
{
    // Other must be a creature mark, as the cast is unchecked. The colours must match in number
    // and order.
    return m_Colors == static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(Other).m_Colors;
}

quint32 TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    quint32 Seed = 0;
    for (const QColor& Color : m_Colors) {
        // rgb() leaves out alpha, so marks that differ only in alpha share a hash and equals()
        // tells them apart.
        Seed = zarno::sprites::hashCombine(Seed, Color.rgb());
    }
    return Seed;
}

} // namespace zarno::appearances
