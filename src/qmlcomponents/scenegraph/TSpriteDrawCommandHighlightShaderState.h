#pragma once

#include <QColor>
#include <QRectF>

class QSGTexture;

namespace zarno::qmlcomponents {

// What the highlight shader draws a sprite with.
class TSpriteDrawCommandHighlightShaderState
{
public:
    QColor highlightColor;
    // The node's rectangle in item coordinates.
    QRectF positionAndSize;
    // Not owned: the sprite node's texture.
    QSGTexture* texture = nullptr;
};

} // namespace zarno::qmlcomponents
