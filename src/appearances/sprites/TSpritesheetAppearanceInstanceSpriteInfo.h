#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

#include <memory>

namespace zarno::sprites {
class TSpriteFromSpritesheetInfo;
}

namespace zarno::appearances {

// One sprite of a sheet; every instance that shows the same sprite shares its texture.
class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TSpritesheetAppearanceInstanceSpriteInfo(
        std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo> pSprite, const QRect& SourceRect);

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override;
    // The source rectangle is not part of the key.
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override;
    quint32 hash() const override;
    qint32 spriteInfoKind() const override { return 0; }
    QRect sourceRect() const override { return m_SourceRect; }
    QSize spriteSize() const override;
    quint32 spriteID() const;

    const std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo>& sprite() const { return m_pSprite; }

private:
    std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo> m_pSprite;
    QRect m_SourceRect;
};

} // namespace zarno::appearances
