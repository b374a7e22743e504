/*
 * Pairs a base sprite with a mask sprite and four colours as one sprite info. It does no colouring
 * itself: it hands out the parts through its accessors and serves as their key.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

#include <QColor>

#include <array>
#include <memory>

namespace zarno::sprites {
class TSpriteFromSpritesheetInfo;
}

namespace zarno::appearances {

// An outfit layer coloured through its mask: head, torso, legs and detail.
class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    using TSpritePointer = std::shared_ptr<zarno::sprites::TSpriteFromSpritesheetInfo>;

    TMaskedAppearanceInstanceSpriteInfo(TSpritePointer pBase, TSpritePointer pMask, std::array<QColor, 4> Colors,
        qint32 ColorKey, const QRect& SourceRect);

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override;
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override;
    quint32 hash() const override;
    qint32 spriteInfoKind() const override { return 1; }
    QRect sourceRect() const override { return m_SourceRect; }
    QSize spriteSize() const override;

    const TSpritePointer& base() const { return m_pBase; }
    const TSpritePointer& mask() const { return m_pMask; }
    const std::array<QColor, 4>& colors() const { return m_Colors; }

private:
    quint32 baseID() const;
    quint32 maskID() const;

    TSpritePointer m_pBase;
    TSpritePointer m_pMask;
    std::array<QColor, 4> m_Colors;
    // Used by hash() only. The creator passes it together with m_Colors, and the two must belong
    // together.
    qint32 m_ColorKey = 0;
    // Not part of the key: infos that differ only here are equal.
    QRect m_SourceRect;
};

} // namespace zarno::appearances
