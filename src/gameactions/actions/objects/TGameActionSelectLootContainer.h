/*
 * Joins a managed container id, kept by the base class, with the contexts of the chosen container
 * under type 248.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/objects/TGameActionManagedContainer.h"

#include <memory>

namespace zarno::input {

// Choose the container that receives loot.
class TGameActionSelectLootContainer : public TGameActionManagedContainer
{
public:
    static constexpr int Type = 248;

    // The two contexts share one type, so the compiler does not notice a swap; the location goes
    // before the object.
    TGameActionSelectLootContainer(qint32 ManagedContainerId,
        const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : TGameActionManagedContainer(Type, ManagedContainerId)
        , m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }

private:
    // Clearing or opening the loot container takes the id alone; choosing one also has to say
    // which object is meant.
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
};

} // namespace zarno::input
