/*
 * Gives renderer tests a sprite identity without appearance data: the number alone decides
 * equality and hash, while size and content rectangle are plain values handed back unchanged.
 */
#pragma once

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

#include <memory>

namespace rendertest {

// A sprite info of a given size whose content lies in a given rectangle; keyed by a number.
class TBoxSpriteInfo : public zarno::appearances::IAppearanceInstanceSpriteInfo
{
public:
    TBoxSpriteInfo(int Number, const QSize& Size, const QRect& Content)
        : number(Number)
        , size(Size)
        , content(Content)
    {
    }

    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TBoxSpriteInfo>(*this);
    }
    bool equals(const zarno::sprites::ISpriteIdentifier& Other) const override
    {
        // The cast is unchecked, so Other must be a TBoxSpriteInfo. Size and content don't count:
        // number 5 at 32 pixels equals number 5 at 64, so tests need distinct numbers for distinct
        // sprites.
        return static_cast<const TBoxSpriteInfo&>(Other).number == number;
    }
    // Built from the field equals() compares, so equal infos hash alike.
    quint32 hash() const override { return static_cast<quint32>(number); }
    qint32 spriteInfoKind() const override { return 0; }
    QRect sourceRect() const override { return content; }
    QSize spriteSize() const override { return size; }

    int number;
    QSize size;
    QRect content;
};

inline std::shared_ptr<TBoxSpriteInfo> squareSprite(int Number, int Side = 32)
{
    return std::make_shared<TBoxSpriteInfo>(Number, QSize(Side, Side), QRect(0, 0, Side, Side));
}

} // namespace rendertest
