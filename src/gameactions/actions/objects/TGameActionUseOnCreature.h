/*
 * Carries the use of a thing on a creature: two shared contexts for the thing and the creature's
 * id. All three are set by the constructor and have no setters, so the target is fixed once the
 * action exists.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Use a thing on a creature.
class TGameActionUseOnCreature : public IGameAction
{
public:
    static constexpr int Type = 5;

    TGameActionUseOnCreature(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, qint32 CreatureId)
        : m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
        , m_CreatureId(CreatureId)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    qint32 creatureId() const { return m_CreatureId; }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    // Just a number: the action neither owns the creature nor keeps it alive.
    qint32 m_CreatureId;
};

} // namespace zarno::input
