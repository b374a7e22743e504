#pragma once

#include <QRect>
#include <QtGlobal>

#include <memory>

namespace zarno::appearances {
class IAppearanceInstanceSpriteInfo;
}

namespace zarno::renderer {

class TAppearanceInstanceSpriteDrawCommandInfo;

// What the render provider publishes per sprite and frame: small, so the frame's vector is cheap to sort and copy.
class TAppearanceInstanceSpriteDrawCommandInfoCompact
{
public:
    TAppearanceInstanceSpriteDrawCommandInfoCompact() = default;
    explicit TAppearanceInstanceSpriteDrawCommandInfoCompact(const TAppearanceInstanceSpriteDrawCommandInfo& Full);

    // The drawn pixels in world pixels: the content rectangle moved to the record's position.
    QRect boundingRect() const;

    std::shared_ptr<zarno::appearances::IAppearanceInstanceSpriteInfo> spriteInfo;
    quint64 sortKey = 0;
    qint32 pixelX = 0;
    qint32 pixelY = 0;
    qint32 z = 0;
    // Wholly covered by opaque sprites of higher floors: not drawn.
    bool hidden = false;
    // An ESpriteHighlight value.
    qint32 highlight = 0;
};

} // namespace zarno::renderer
