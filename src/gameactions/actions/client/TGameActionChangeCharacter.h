#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Go back to the character list.
class TGameActionChangeCharacter : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 145;

    TGameActionChangeCharacter()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
