#pragma once

#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Ask before the action it holds puts objects into the stash: a move onto the stash object (39) or the stowing of
// a container's content (265).
class TGameActionShowConfirmMoveObjectToStashDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 40;

    explicit TGameActionShowConfirmMoveObjectToStashDialog(const std::shared_ptr<IGameAction>& PendingAction)
        : gameactions::TGameActionSimple(Type)
        , m_PendingAction(PendingAction)
    {
    }

    const std::shared_ptr<IGameAction>& pendingAction() const { return m_PendingAction; }

private:
    std::shared_ptr<IGameAction> m_PendingAction;
};

} // namespace zarno::input
