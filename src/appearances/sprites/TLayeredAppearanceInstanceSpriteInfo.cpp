/*
 * Treats a stack of sprite infos as one key, built from the keys of its layers in order.
 */
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"

#include "sprites/SpriteIdentifierHash.h"

namespace zarno::appearances {

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(TLayers Layers, const QRect& SourceRect)
    : m_Layers(std::move(Layers))
    , m_SourceRect(SourceRect)
{
}

std::unique_ptr<zarno::sprites::ISpriteIdentifier> TLayeredAppearanceInstanceSpriteInfo::clone() const
{
    TLayers Copies;
    for (const auto& pLayer : m_Layers) {
        // Layers are cloned too, so the copy shares none with the original. Null layers stay null.
        std::unique_ptr<zarno::sprites::ISpriteIdentifier> pCopy = pLayer ? pLayer->clone() : nullptr;
        Copies.emplace_back(static_cast<IAppearanceInstanceSpriteInfo*>(pCopy.release()));
    }
    return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(std::move(Copies), m_SourceRect);
}

bool TLayeredAppearanceInstanceSpriteInfo::equals(const zarno::sprites::ISpriteIdentifier& Other) const
{
    // Other must be layered too, as the cast is unchecked. The source rectangles are not compared.
    const auto& That = static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(Other);
    if (m_Layers.size() != That.m_Layers.size()) {
        return false;
    }
    for (std::size_t Index = 0; Index < m_Layers.size(); ++Index) {
        const auto& pMine = m_Layers[Index];
        const auto& pTheirs = That.m_Layers[Index];
        if (!pMine || !pTheirs) {
            // At least one is null here, so the pointers differ exactly when only one is; two
            // nulls count as equal.
            if (pMine != pTheirs) {
                return false;
            }
            continue;
        }
        if (!zarno::sprites::isSameSpriteKey(*pMine, *pTheirs)) {
            return false;
        }
    }
    return true;
}

quint32 TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    quint32 Seed = 0;
    for (const auto& pLayer : m_Layers) {
        // A null layer still takes its turn, with 0 as its hash.
        Seed = zarno::sprites::hashCombine(Seed, pLayer ? zarno::sprites::identifierKeyHash(*pLayer) : 0);
    }
    return Seed;
}

QSize TLayeredAppearanceInstanceSpriteInfo::spriteSize() const
{
    // The bottom layer sets the size, even when an add-on is larger.
    return (m_Layers.empty() || !m_Layers.front()) ? QSize(0, 0) : m_Layers.front()->spriteSize();
}

} // namespace zarno::appearances
