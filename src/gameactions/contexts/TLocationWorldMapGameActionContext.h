#pragma once

#include "gameactions/contexts/IGameActionContext.h"

namespace zarno::input {

// Somewhere on the world view, no field given.
class TLocationWorldMapGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 3;

    int contextType() const override { return ContextType; }
};

} // namespace zarno::input
