#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "skillwheel/rules/TSkillWheel.h"

namespace zarno::input {

// Apply this wheel on the server; the action keeps its own copy.
class TGameActionSaveSkillWheel : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 306;

    explicit TGameActionSaveSkillWheel(const ::skillwheel::TSkillWheel& Wheel)
        : gameactions::TGameActionSimple(Type)
        , m_Wheel(Wheel)
    {
    }

    const ::skillwheel::TSkillWheel& skillWheel() const { return m_Wheel; }

private:
    ::skillwheel::TSkillWheel m_Wheel;
};

} // namespace zarno::input
