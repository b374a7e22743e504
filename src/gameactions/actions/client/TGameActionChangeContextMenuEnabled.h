#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Allow or forbid context menus.
class TGameActionChangeContextMenuEnabled : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 217;

    explicit TGameActionChangeContextMenuEnabled(bool Enabled)
        : gameactions::TGameActionSimple(Type)
        , m_Enabled(Enabled)
    {
    }

    bool enabled() const { return m_Enabled; }

private:
    bool m_Enabled;
};

} // namespace zarno::input
