/*
 * Wraps a pending move action under type number 40, so that the move travels along with the
 * question.
 */
#pragma once

#include "input/actions/objects/TGameActionMoveObject.h"
#include "input/actions/client/TGameActionSimple.h"

#include <memory>

namespace zarno::input {

// Ask before the move into the stash it holds is performed.
class TGameActionShowConfirmMoveObjectToStashDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 40;

    explicit TGameActionShowConfirmMoveObjectToStashDialog(
        const std::shared_ptr<TGameActionMoveObject>& MoveObjectAction)
        : gameactions::TGameActionSimple(Type)
        , m_MoveObjectAction(MoveObjectAction)
    {
    }

    const std::shared_ptr<TGameActionMoveObject>& moveObjectAction() const { return m_MoveObjectAction; }

private:
    // The move is shared, not copied: a change made through another pointer to it shows here too,
    // and it lives at least as long as this action.
    std::shared_ptr<TGameActionMoveObject> m_MoveObjectAction;
};

} // namespace zarno::input
