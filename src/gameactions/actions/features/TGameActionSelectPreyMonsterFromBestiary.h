/*
 * Joins the prey id, handed to the base class, with the race id of the chosen monster under type
 * 205.
 */
#pragma once

#include "gameactions/actions/features/TGameActionPreySystem.h"

#include <QtGlobal>

namespace zarno::input {

// Pick a monster from the bestiary.
class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem
{
public:
    static constexpr int Type = 205;

    TGameActionSelectPreyMonsterFromBestiary(quint8 PreyId, quint16 RaceId)
        : TGameActionPreySystem(Type, PreyId)
        , m_RaceId(RaceId)
    {
    }

    quint16 raceId() const { return m_RaceId; }

private:
    // Names the race itself, so it does not depend on a list's order.
    quint16 m_RaceId;
};

} // namespace zarno::input
