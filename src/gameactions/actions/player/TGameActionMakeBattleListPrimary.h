/*
 * Carries the id of the battle list to promote, set once at construction.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Make a battle list the primary one.
class TGameActionMakeBattleListPrimary : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 75;

    // Explicit, so that a bare number is not silently turned into this action; the id is stored
    // unchecked.
    explicit TGameActionMakeBattleListPrimary(qint32 BattleListId)
        : gameactions::TGameActionSimple(Type)
        , m_BattleListId(BattleListId)
    {
    }

    qint32 battleListId() const { return m_BattleListId; }

private:
    qint32 m_BattleListId;
};

} // namespace zarno::input
