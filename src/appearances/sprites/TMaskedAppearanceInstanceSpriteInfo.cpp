/*
 * Keys a coloured outfit layer by its base sprite, its mask sprite and its four colours.
 */
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"

#include "sprites/SpriteIdentifierHash.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

namespace zarno::appearances {

TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(TSpritePointer pBase, TSpritePointer pMask,
    std::array<QColor, 4> Colors, qint32 ColorKey, const QRect& SourceRect)
    : m_pBase(std::move(pBase))
    , m_pMask(std::move(pMask))
    , m_Colors(std::move(Colors))
    , m_ColorKey(ColorKey)
    , m_SourceRect(SourceRect)
{
}

std::unique_ptr<zarno::sprites::ISpriteIdentifier> TMaskedAppearanceInstanceSpriteInfo::clone() const
{
    // The copy shares the base and mask sprites with this info.
    return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(*this);
}

bool TMaskedAppearanceInstanceSpriteInfo::equals(const zarno::sprites::ISpriteIdentifier& Other) const
{
    const auto& That = static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(Other);
    // Compares the colours themselves, since two palettes can share a colour key. The source
    // rectangle is left out.
    return m_Colors == That.m_Colors && baseID() == That.baseID() && maskID() == That.maskID();
}

quint32 TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    using zarno::sprites::hashCombine;
    // The colour key takes the place of the four colours here. It must be derived from them, or
    // equal infos could hash differently.
    return hashCombine(hashCombine(hashCombine(0, baseID()), maskID()), static_cast<quint32>(m_ColorKey));
}

QSize TMaskedAppearanceInstanceSpriteInfo::spriteSize() const
{
    return m_pBase ? QSize(m_pBase->width, m_pBase->height) : QSize(0, 0);
}

quint32 TMaskedAppearanceInstanceSpriteInfo::baseID() const
{
    // A missing sprite counts as id 0, so infos without one can still be compared and hashed.
    return m_pBase ? m_pBase->spriteID : 0;
}

quint32 TMaskedAppearanceInstanceSpriteInfo::maskID() const
{
    return m_pMask ? m_pMask->spriteID : 0;
}

} // namespace zarno::appearances
