/*
 * An ordered stack of sprite infos that is itself a sprite info, so an outfit with add-ons can be
 * passed around as one.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

#include <memory>
#include <vector>

namespace zarno::appearances {

// Sprite infos drawn over each other, bottom layer first: an outfit with its add-ons.
class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    using TLayers = std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>>;

    TLayeredAppearanceInstanceSpriteInfo(TLayers Layers, const QRect& SourceRect);

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override;
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override;
    quint32 hash() const override;
    qint32 spriteInfoKind() const override { return 2; }
    QRect sourceRect() const override { return m_SourceRect; }
    QSize spriteSize() const override;

    const TLayers& layers() const { return m_Layers; }

private:
    // May hold null entries, which clone(), equals() and hash() allow for.
    TLayers m_Layers;
    // Given by the creator, not worked out from the layers.
    QRect m_SourceRect;
};

} // namespace zarno::appearances
