#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Attack the next creature of the battle list.
class TGameActionAttackNextTarget : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 158;

    TGameActionAttackNextTarget()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
