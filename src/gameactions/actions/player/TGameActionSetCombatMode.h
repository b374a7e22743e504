#pragma once

#include "gameactions/IGameAction.h"

#include <QtGlobal>

namespace zarno::input {

// Choose the combat mode: offensive (1), balanced (2), defensive (3).
class TGameActionSetCombatMode : public IGameAction
{
public:
    static constexpr int Type = 116;

    explicit TGameActionSetCombatMode(qint32 Mode)
        : m_Mode(Mode)
    {
    }

    int type() const override { return Type; }
    qint32 mode() const { return m_Mode; }

private:
    qint32 m_Mode;
};

} // namespace zarno::input
