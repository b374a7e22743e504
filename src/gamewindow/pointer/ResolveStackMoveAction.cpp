#include "gamewindow/pointer/ResolveStackMoveAction.h"

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"

namespace zarno::gamewindow {

std::shared_ptr<zarno::input::IGameAction> resolveStackMoveAction(
    const std::shared_ptr<zarno::input::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers Modifiers,
    bool DefaultIsMoveAll)
{
    using zarno::input::TGameActionMoveObject;
    if (!pMove) {
        return nullptr;
    }
    // A single object has no part to choose: asking for an amount from 1 to 1 would only be in the way.
    if (pMove->amount() == 1 || pMove->moveMode() == TGameActionMoveObject::MoveWholeStack
        || zarno::input::IGameActionContext::matches(
            pMove->sourceLocationContext(), pMove->destinationLocationContext())) {
        return pMove;
    }
    // Shift marks the move as one of the whole stack rather than cutting it to one object: the container, map and
    // inventory drops all promise the player that Shift moves the whole stack, and the move mode is what tells the
    // server so.
    if (Modifiers.testFlag(Qt::ShiftModifier)) {
        pMove->setMoveMode(TGameActionMoveObject::MoveWholeStack);
        return pMove;
    }
    if (DefaultIsMoveAll == Modifiers.testFlag(Qt::ControlModifier)) {
        return std::make_shared<zarno::input::TGameActionShowSplitStackDialog>(pMove);
    }
    return pMove;
}

} // namespace zarno::gamewindow
