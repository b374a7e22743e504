#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Switch the tutorial mode on or off.
class TGameActionChangeTutorialModeEnabled : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 218;

    explicit TGameActionChangeTutorialModeEnabled(bool Enabled)
        : gameactions::TGameActionSimple(Type)
        , m_Enabled(Enabled)
    {
    }

    bool enabled() const { return m_Enabled; }

private:
    bool m_Enabled;
};

} // namespace zarno::input
