#include "renderer/TCameraScenegraphDrawCommand.h"

#include "renderer/EScenegraphDrawCommandType.h"

namespace zarno::renderer {

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const QMatrix4x4& Matrix)
    : m_Matrix(Matrix)
{
}

int TCameraScenegraphDrawCommand::type() const
{
    return static_cast<int>(EScenegraphDrawCommandType::Camera);
}

std::unique_ptr<IScenegraphDrawCommand> TCameraScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TCameraScenegraphDrawCommand(*this));
}

std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraScenegraphDrawCommand(const QMatrix4x4& Matrix)
{
    return std::make_unique<TCameraScenegraphDrawCommand>(Matrix);
}

} // namespace zarno::renderer
