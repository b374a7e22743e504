#include "renderer/TOpacityScenegraphDrawCommand.h"

#include "renderer/EScenegraphDrawCommandType.h"

namespace zarno::renderer {

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(float Opacity)
    : m_Opacity(Opacity)
{
}

int TOpacityScenegraphDrawCommand::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::Opacity);
}

std::unique_ptr<IScenegraphDrawCommand> TOpacityScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TOpacityScenegraphDrawCommand(*this));
}

} // namespace zarno::renderer
