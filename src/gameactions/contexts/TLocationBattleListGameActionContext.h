#pragma once

#include "gameactions/contexts/IGameActionContext.h"

namespace zarno::input {

// An entry of the battle list.
class TLocationBattleListGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 2;

    int contextType() const override { return ContextType; }
};

} // namespace zarno::input
