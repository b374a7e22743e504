#pragma once

#include "input/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Store the exiva options the dialog changed.
class TGameActionUpdateExivaOptions : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 258;

    TGameActionUpdateExivaOptions()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
