/*
 * Carries a request to stow part of a stack: two shared contexts, fixed at construction, and an
 * amount that can still change. The amount given to the constructor is only a starting value,
 * which setAmount can overwrite before a handler reads it.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>
#include <memory>

namespace zarno::input {

// Stow an amount of a stack in the stash; the amount dialog writes the chosen amount.
class TGameActionStashStowStack : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 266;

    TGameActionStashStowStack(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, quint8 Amount)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
        , m_Amount(Amount)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    quint8 amount() const { return m_Amount; }
    // The value is stored without a check; an int above 255 wraps on conversion to quint8, so 300
    // arrives as 44.
    void setAmount(quint8 Amount) { m_Amount = Amount; }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    quint8 m_Amount;
};

} // namespace zarno::input
