#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Attack the previous creature of the battle list.
class TGameActionAttackPreviousTarget : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 159;

    TGameActionAttackPreviousTarget()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
