#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Let the user pick the target of the action it holds.
class TGameActionStartTargetSelection : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 77;

    explicit TGameActionStartTargetSelection(const std::shared_ptr<IGameAction>& PendingAction)
        : gameactions::TGameActionSimple(Type)
        , m_PendingAction(PendingAction)
    {
    }

    const std::shared_ptr<IGameAction>& pendingAction() const { return m_PendingAction; }

private:
    std::shared_ptr<IGameAction> m_PendingAction;
};

} // namespace zarno::input
