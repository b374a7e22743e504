#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"

namespace zarno::renderer {

TAppearanceInstanceSpriteDrawCommandInfoCompact::TAppearanceInstanceSpriteDrawCommandInfoCompact(
    const TAppearanceInstanceSpriteDrawCommandInfo& Full)
    : spriteInfo(Full.spriteInfo)
    , sortKey(Full.sortKey())
    , pixelX(Full.pixelX)
    , pixelY(Full.pixelY)
    , z(Full.coordinate.z)
{
}

QRect TAppearanceInstanceSpriteDrawCommandInfoCompact::boundingRect() const
{
    if (!spriteInfo)
        return QRect(QPoint(pixelX, pixelY), QSize(0, 0));
    const QRect Content = spriteInfo->sourceRect();
    return QRect(Content.topLeft() + QPoint(pixelX, pixelY), Content.size());
}

} // namespace zarno::renderer
