#pragma once

#include <memory>

namespace zarno::renderer {

class IScenegraphDrawCommand;

// An object that holds a ready tree of draw commands.
class IScenegraphDrawCommandProvider
{
public:
    virtual ~IScenegraphDrawCommandProvider() = default;
    virtual std::unique_ptr<IScenegraphDrawCommand>& drawCommand() = 0;
};

} // namespace zarno::renderer
