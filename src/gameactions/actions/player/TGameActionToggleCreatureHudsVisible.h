#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show or hide names and bars above creatures.
class TGameActionToggleCreatureHudsVisible : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 101;

    TGameActionToggleCreatureHudsVisible()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
