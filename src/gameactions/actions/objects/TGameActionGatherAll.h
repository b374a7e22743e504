/*
 * Carries one context for the location and one for the object under type 300, both fixed at
 * construction.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/contexts/IGameActionContext.h"

#include <memory>

namespace zarno::input::gameactions {

// Gather all shared loot of a corpse.
class TGameActionGatherAll : public IGameAction
{
public:
    static constexpr int Type = 300;

    // Both parameters have the same type, so swapping them compiles without a warning; the
    // location comes first.
    TGameActionGatherAll(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }

private:
    // Shared ownership keeps the contexts valid for as long as the action exists.
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
};

} // namespace zarno::input::gameactions
