/*
 * Carries a request to stow all things of one type as two shared contexts, set at construction and
 * read back through const getters. It holds no amount, unlike the stack variant.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Stow every thing of a type in the stash.
class TGameActionStashStowType : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 264;

    TGameActionStashStowType(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }

private:
    // Shared ownership keeps both contexts alive as long as the action, even after its maker has
    // dropped its own pointers.
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
};

} // namespace zarno::input
