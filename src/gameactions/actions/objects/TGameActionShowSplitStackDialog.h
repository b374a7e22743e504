/*
 * Holds a move action under type 80 while the amount is being chosen, so that the same move can go
 * on afterwards.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Ask for the amount before the move it holds is performed.
class TGameActionShowSplitStackDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 80;

    explicit TGameActionShowSplitStackDialog(const std::shared_ptr<TGameActionMoveObject>& MoveObjectAction)
        : gameactions::TGameActionSimple(Type)
        , m_MoveObjectAction(MoveObjectAction)
    {
    }

    const std::shared_ptr<TGameActionMoveObject>& moveObjectAction() const { return m_MoveObjectAction; }

private:
    // Typed as the move and not as IGameAction, which gives the dialog access to setAmount(); the
    // change shows to every holder of the move.
    std::shared_ptr<TGameActionMoveObject> m_MoveObjectAction;
};

} // namespace zarno::input
