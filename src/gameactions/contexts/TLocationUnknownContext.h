#pragma once

#include "gameactions/contexts/IGameActionContext.h"

namespace zarno::input {

// A place the producer cannot name; it never equals anything, not even itself.
class TLocationUnknownContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 6;

    int contextType() const override { return ContextType; }
};

} // namespace zarno::input
