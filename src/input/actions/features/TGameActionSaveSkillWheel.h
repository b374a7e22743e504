/*
 * Carries its type number, 306, and none of the wheel's data, so a receiver can't read the wheel
 * from it.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Save the skill wheel.
class TGameActionSaveSkillWheel : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 306;

    TGameActionSaveSkillWheel()
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
