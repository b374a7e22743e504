/*
 * Joins the prey id, handed to the base class, with a position in the offered list under type 201.
 */
#pragma once

#include "gameactions/actions/features/TGameActionPreySystem.h"

#include <QtGlobal>

namespace zarno::input {

// Pick a monster from the offered list.
class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    static constexpr int Type = 201;

    TGameActionSelectPreyMonsterFromList(quint8 PreyId, quint8 ListIndex)
        : TGameActionPreySystem(Type, PreyId)
        , m_ListIndex(ListIndex)
    {
    }

    quint8 listIndex() const { return m_ListIndex; }

private:
    // A position and not a race id, so it has meaning only together with that list.
    quint8 m_ListIndex;
};

} // namespace zarno::input
