#pragma once

#include "input/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Show the result of the exaltation forge.
class TGameActionShowExaltationResultDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 294;

    TGameActionShowExaltationResultDialog()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
