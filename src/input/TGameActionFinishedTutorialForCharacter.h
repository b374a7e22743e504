#pragma once

#include "input/TGameActionSimple.h"

namespace zarno::input {

// The character finished the tutorial.
class TGameActionFinishedTutorialForCharacter : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 215;

    TGameActionFinishedTutorialForCharacter()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
