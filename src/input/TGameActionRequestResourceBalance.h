#pragma once

#include "input/TGameActionSimple.h"

namespace zarno::input {

// Ask for the balance of the own resources.
class TGameActionRequestResourceBalance : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 227;

    TGameActionRequestResourceBalance()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
