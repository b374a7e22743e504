/*
 * Turns a sprite, its field and a render priority into a draw record, and packs that record into
 * one integer that sorts in painter's order. The constructor settles class, layer and pixel
 * position; sortKey reads the stored fields when called, so setting secondaryOrderIndex after
 * construction still counts. effectiveRenderClass may raise the class that goes into the key, but
 * leaves the stored one alone.
 */
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

namespace zarno::renderer {

namespace {

struct TRenderClassAndLayer
{
    qint32 renderClass;
    quint8 layer;
};

// Render priority to render class and layer; lying (5) and common objects (6) share them, so their stack
// position orders them.
TRenderClassAndLayer renderClassAndLayerOfPriority(unsigned Priority)
{
    // The priority is the index. Higher classes sort later and so end up on top: priority 0 gives
    // class 5, priority 9 class 1.
    static constexpr TRenderClassAndLayer Table[] = {
        { 5, 8 },
        { 4, 0 },
        { 3, 7 },
        { 2, 6 },
        { 2, 5 },
        { 2, 3 },
        { 2, 3 },
        { 2, 2 },
        { 1, 1 },
        { 1, 0 },
    };
    if (Priority < sizeof(Table) / sizeof(Table[0]))
        return Table[Priority];
    return { 2, 0 };
}

QSize spriteSizeOfRecord(const std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo>& pSpriteInfo)
{
    return pSpriteInfo ? pSpriteInfo->spriteSize() : QSize(0, 0);
}

} // namespace

TAppearanceInstanceSpriteDrawCommandInfo::TAppearanceInstanceSpriteDrawCommandInfo(
    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> SpriteInfo,
    const zarno::worldmap::TWorldMapCoordinate& At, const zarno::worldmap::TWorldMapSubfieldExtent& AtOffset,
    const int& OrderIndex, unsigned RenderPriority, quint8 SubLayer)
    : spriteInfo(std::move(SpriteInfo))
    , coordinate(At)
    , orderIndex(OrderIndex)
    , subLayer(SubLayer)
{
    const TRenderClassAndLayer ClassAndLayer = renderClassAndLayerOfPriority(RenderPriority);
    renderClass = ClassAndLayer.renderClass;
    layer = ClassAndLayer.layer;
    const QSize Size = spriteSizeOfRecord(spriteInfo);
    // With x 10, z 7, no offset and a sprite 64 wide this is 32 * 18 - 64 = 512. A missing sprite
    // has size 0, which leaves the corner itself.
    pixelX = 32 * (At.x + At.z + 1) + AtOffset.x - Size.width();
    pixelY = 32 * (At.y + At.z + 1) + AtOffset.y - Size.height();
}

int TAppearanceInstanceSpriteDrawCommandInfo::effectiveRenderClass() const
{
    if (renderClass != 1 || !spriteInfo)
        return renderClass;
    const QSize Size = spriteInfo->spriteSize();
    const QRect Content = spriteInfo->sourceRect();
    // A 64 pixel wide sprite whose content starts at 20 spans 44 and moves to class 2; one
    // starting at 32 spans exactly 32 and stays.
    if (Size.width() - Content.left() > 32 || Size.height() - Content.top() > 32)
        return 2;
    return renderClass;
}

quint64 TAppearanceInstanceSpriteDrawCommandInfo::sortKey() const
{
    // The biases keep x from -896 and y from -1792 upwards non-negative, so they still sort
    // correctly once masked to 12 bits.
    const quint64 X = static_cast<quint64>(static_cast<quint32>(coordinate.x + 896) & 4095U);
    const quint64 Y = static_cast<quint64>(static_cast<quint32>(coordinate.y + 1792) & 4095U);
    const quint64 Diagonal = X + Y;
    // Inverted because deeper floors have the larger z: 15 becomes 0 and is drawn first.
    const quint64 Floor = 15U - (static_cast<quint32>(coordinate.z) & 15U);
    const quint64 Class = static_cast<quint32>(effectiveRenderClass()) & 7U;
    // Among top effects on one field the later one is drawn first.
    const quint32 Order = renderClass == 4 ? ~static_cast<quint32>(orderIndex) : static_cast<quint32>(orderIndex);
    // The fields must not overlap: the diagonal needs 13 bits, as the sum of two 12-bit values.
    // The stack position keeps its low 8 bits.
    return (Floor << 46) | (Class << 43) | (Diagonal << 30) | (X << 18) | (quint64(layer & 15U) << 14)
        | (quint64(Order & 255U) << 6) | (quint64(static_cast<quint32>(secondaryOrderIndex) & 15U) << 2)
        | quint64(subLayer & 3U);
}

} // namespace zarno::renderer
