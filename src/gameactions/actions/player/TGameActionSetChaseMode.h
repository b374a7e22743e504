/*
 * Carries the chase choice as a small number, set once at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Chase the attack target or stand still.
class TGameActionSetChaseMode : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 118;

    explicit TGameActionSetChaseMode(quint8 Chase)
        : gameactions::TGameActionSimple(Type)
        , m_Chase(Chase)
    {
    }

    quint8 chase() const { return m_Chase; }

private:
    // A quint8 and not a bool, so values other than 0 and 1 pass through unchanged.
    quint8 m_Chase;
};

} // namespace zarno::input
