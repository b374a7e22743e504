#pragma once

#include "gameactions/IGameAction.h"

#include <QtGlobal>

namespace zarno::input {

// Choose the PvP mode: dove (0), white hand (1), yellow hand (2), red fist (3).
class TGameActionSetPvPMode : public IGameAction
{
public:
    static constexpr int Type = 117;

    explicit TGameActionSetPvPMode(qint32 Mode)
        : m_Mode(Mode)
    {
    }

    int type() const override { return Type; }
    qint32 mode() const { return m_Mode; }

private:
    qint32 m_Mode;
};

} // namespace zarno::input
