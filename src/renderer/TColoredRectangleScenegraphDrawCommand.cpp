#include "renderer/TColoredRectangleScenegraphDrawCommand.h"

#include "renderer/EScenegraphDrawCommandType.h"

namespace zarno::renderer {

TColoredRectangleScenegraphDrawCommand::TColoredRectangleScenegraphDrawCommand(const QColor& Color, const QRect& Rect)
    : m_Color(Color)
    , m_Rect(Rect)
{
}

int TColoredRectangleScenegraphDrawCommand::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::ColoredRectangle);
}

std::unique_ptr<IScenegraphDrawCommand> TColoredRectangleScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TColoredRectangleScenegraphDrawCommand(*this));
}

} // namespace zarno::renderer
