/*
 * Carries the wanted state of shared experience, so a handler need not know the current one.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Switch shared party experience on or off.
class TGameActionSetSharedExperience : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 115;

    // Takes the state to reach, not a toggle: sending true twice asks for on both times.
    explicit TGameActionSetSharedExperience(bool Enabled)
        : gameactions::TGameActionSimple(Type)
        , m_Enabled(Enabled)
    {
    }

    bool enabled() const { return m_Enabled; }

private:
    bool m_Enabled;
};

} // namespace zarno::input
