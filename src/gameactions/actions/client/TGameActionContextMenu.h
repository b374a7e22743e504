#pragma once

#include "gameactions/IGameAction.h"

namespace zarno::input {

// Marks the place of the context menu in a list of offered actions.
class TGameActionContextMenu : public IGameAction
{
public:
    static constexpr int Type = 2;

    TGameActionContextMenu() { }

    int type() const override { return Type; }
};

} // namespace zarno::input
