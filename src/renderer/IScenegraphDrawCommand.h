#pragma once

#include <memory>

namespace zarno::renderer {

// One node of the tree a producer builds per frame and the renderer mirrors into scene-graph nodes. Plain data: it
// can be built, copied and compared without a window.
class IScenegraphDrawCommand
{
public:
    virtual ~IScenegraphDrawCommand() = default;
    // An EScenegraphDrawCommandType value.
    virtual int type() const = 0;
    virtual bool isEqual(const IScenegraphDrawCommand& Other) const = 0;
    virtual int id() const = 0;
    virtual bool hasChilds() const = 0;
    // A deep copy with the same id.
    virtual std::unique_ptr<IScenegraphDrawCommand> clone() const = 0;
    // Part of what the command should show is not there yet: the renderer asks for another frame.
    virtual bool isIncomplete() const = 0;
};

} // namespace zarno::renderer
