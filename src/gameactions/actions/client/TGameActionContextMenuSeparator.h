#pragma once

#include "gameactions/IGameAction.h"

namespace zarno::input {

// Marks a separator in a list of offered actions.
class TGameActionContextMenuSeparator : public IGameAction
{
public:
    static constexpr int Type = 1;

    TGameActionContextMenuSeparator() { }

    int type() const override { return Type; }
};

} // namespace zarno::input
