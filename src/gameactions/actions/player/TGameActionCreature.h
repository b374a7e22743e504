#pragma once

#include "gameactions/IGameAction.h"

#include <QtGlobal>

namespace zarno::input {

// An order about a creature: look (10), attack (33), stop attack (34), follow (35), stop follow (36),
// the creature entry (37), copy its name (38), show its skill wheel (304).
class TGameActionCreature : public IGameAction
{
public:
    TGameActionCreature(int Type, qint32 CreatureId)
        : m_Type(Type)
        , m_CreatureId(CreatureId)
    {
    }

    int type() const override { return m_Type; }
    virtual qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_Type;
    qint32 m_CreatureId;
};

} // namespace zarno::input
