#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// An order about a prey slot: reroll (200), lock (202), pick from the list with a card (204).
class TGameActionPreySystem : public gameactions::TGameActionSimple
{
public:
    TGameActionPreySystem(int Type, quint8 PreyId)
        : gameactions::TGameActionSimple(Type)
        , m_PreyId(PreyId)
    {
    }

    quint8 preyId() const { return m_PreyId; }

private:
    quint8 m_PreyId;
};

} // namespace zarno::input
