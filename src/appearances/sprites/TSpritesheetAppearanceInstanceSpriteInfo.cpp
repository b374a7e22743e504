/*
 * Presents a single sheet sprite as a sprite info, keyed by its sprite id alone.
 */
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"

#include "sprites/TSpriteFromSpritesheetInfo.h"

namespace zarno::appearances {

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo> pSprite, const QRect& SourceRect)
    : m_pSprite(std::move(pSprite))
    , m_SourceRect(SourceRect)
{
}

std::unique_ptr<zarno::sprites::ISpriteIdentifier> TSpritesheetAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(*this);
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equals(const zarno::sprites::ISpriteIdentifier& Other) const
{
    // Other must be of this class, as the cast is unchecked. Infos with the same id are equal even
    // if their source rectangles differ.
    return spriteID() == static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(Other).spriteID();
}

quint32 TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    // The id is the whole key, so it serves as the hash without mixing.
    return spriteID();
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::spriteSize() const
{
    return m_pSprite ? QSize(m_pSprite->width, m_pSprite->height) : QSize(0, 0);
}

quint32 TSpritesheetAppearanceInstanceSpriteInfo::spriteID() const
{
    // A null sprite gives id 0 and so equals the placeholder, whose id is 0 too.
    return m_pSprite ? m_pSprite->spriteID : 0;
}

} // namespace zarno::appearances
