#pragma once

#include "gameactions/IGameAction.h"

namespace zarno::input {

// Mount or dismount, whichever the character is not.
class TGameActionToggleMounted : public IGameAction
{
public:
    static constexpr int Type = 66;

    TGameActionToggleMounted() { }

    int type() const override { return Type; }
};

} // namespace zarno::input
