/*
 * Describes a fixed 32 by 32 picture by its highlight kind alone: equality, hash and copies all
 * rest on that number.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

namespace zarno::appearances {

// The baseplate drawn under a highlighted map field; the kind picks the frame of the baseplate image.
class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(quint8 HighlightKind)
        : m_HighlightKind(HighlightKind)
    {
    }

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(*this);
    }
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override
    {
        // The cast is unchecked, so Other must already be known to be of this class, for example
        // by its spriteInfoKind().
        return (m_HighlightKind & 0xFF)
               == (static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(Other).m_HighlightKind & 0xFF);
    }
    quint32 hash() const override { return m_HighlightKind; }
    qint32 spriteInfoKind() const override { return 5; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }
    quint8 highlightKind() const { return static_cast<quint8>(m_HighlightKind); }

private:
    // Filled from a quint8, so it stays within 0 to 255 and highlightKind() narrows it back
    // without loss.
    quint32 m_HighlightKind = 0;
};

} // namespace zarno::appearances
