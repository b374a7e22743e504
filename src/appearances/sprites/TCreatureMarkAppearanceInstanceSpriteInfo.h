/*
 * A sprite info made of colours only, with no sheet sprite behind it, so its rectangle and size
 * are fixed at 32 x 32 whatever the colours.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

#include <QColor>

#include <vector>

namespace zarno::appearances {

// The coloured squares around a creature, outermost first.
class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> Colors);

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override;
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override;
    quint32 hash() const override;
    // Sets marks apart from the masked (1), layered (2) and dummy (7) infos.
    qint32 spriteInfoKind() const override { return 3; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }
    std::vector<QColor> colors() const { return m_Colors; }

private:
    std::vector<QColor> m_Colors;
};

} // namespace zarno::appearances
