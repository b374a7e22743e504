/*
 * Carries a creature id, which alone decides equality; TGameActionContextHelper writes neither a
 * position nor an identifier for it.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>

namespace zarno::input {

// A creature, by the server's creature id.
class TObjectCreatureGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 9;

    explicit TObjectCreatureGameActionContext(qint32 CreatureId)
        : m_CreatureId(CreatureId)
    {
    }

    int contextType() const override { return ContextType; }
    qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_CreatureId;
};

} // namespace zarno::input
