#pragma once

#include "input/TGameActionSimple.h"

namespace zarno::input {

// Open the web page where premium time is bought.
class TGameActionOpenGetPremiumUrl : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 171;

    TGameActionOpenGetPremiumUrl()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
