#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Select all text of the focused text view.
class TGameActionSelectAllText : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 139;

    TGameActionSelectAllText()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
