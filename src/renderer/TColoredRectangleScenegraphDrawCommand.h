#pragma once

#include "renderer/TScenegraphDrawCommandBase.h"

#include <QColor>
#include <QRectF>

namespace zarno::renderer {

// A filled rectangle in the coordinates of the enclosing camera.
class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    TColoredRectangleScenegraphDrawCommand(const QColor& Color, const QRect& Rect);

    int type() const override;
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QColor& color() const { return m_Color; }
    const QRectF& rect() const { return m_Rect; }

private:
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand& Other) = default;

    QColor m_Color;
    QRectF m_Rect;
};

} // namespace zarno::renderer
