/*
 * Carries the location and object contexts of a container under type 265, together with a
 * confirmation flag that can change after construction.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Stow the content of a container in the stash; the flag is set once the player confirmed it.
class TGameActionStashStowContainerContent : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 265;

    TGameActionStashStowContainerContent(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext)
        : gameactions::TGameActionSimple(Type)
        , m_LocationContext(LocationContext)
        , m_ObjectContext(ObjectContext)
    {
    }

    const std::shared_ptr<IGameActionContext>& locationContext() const { return m_LocationContext; }
    const std::shared_ptr<IGameActionContext>& objectContext() const { return m_ObjectContext; }
    bool confirmed() const { return m_Confirmed; }
    // Changes the action in place, so one held by TGameActionShowConfirmMoveObjectToStashDialog
    // can be confirmed and performed without being rebuilt.
    void setConfirmed(bool Confirmed) { m_Confirmed = Confirmed; }

private:
    std::shared_ptr<IGameActionContext> m_LocationContext;
    std::shared_ptr<IGameActionContext> m_ObjectContext;
    // Not a constructor argument: a new action starts unconfirmed until setConfirmed(true) is
    // called.
    bool m_Confirmed = false;
};

} // namespace zarno::input
