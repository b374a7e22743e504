/*
 * Decides whether a move runs as given, moves the whole stack or first asks for an amount, testing
 * the cases in order so that Shift wins over Control.
 */
#include "gamewindow/shell/ResolveStackMoveAction.h"

#include "input/contexts/IGameActionContext.h"
#include "input/actions/objects/TGameActionMoveObject.h"
#include "input/actions/objects/TGameActionShowSplitStackDialog.h"

namespace zarno::gamewindow {

std::shared_ptr<zarno::input::IGameAction> resolveStackMoveAction(
    const std::shared_ptr<zarno::input::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers Modifiers,
    bool DefaultIsMoveAll)
{
    using zarno::input::TGameActionMoveObject;
    if (!pMove) {
        return nullptr;
    }
    if (pMove->moveMode() == TGameActionMoveObject::MoveWholeStack
        || zarno::input::IGameActionContext::matches(
            pMove->sourceLocationContext(), pMove->destinationLocationContext())) {
        return pMove;
    }
    if (Modifiers.testFlag(Qt::ShiftModifier)) {
        // Changes the caller's own action, not a copy.
        pMove->setMoveMode(TGameActionMoveObject::MoveWholeStack);
        return pMove;
    }
    // Control inverts the default: the split dialog opens with DefaultIsMoveAll and Control, or
    // with neither. In the other two cases the move passes unchanged.
    if (DefaultIsMoveAll == Modifiers.testFlag(Qt::ControlModifier)) {
        return std::make_shared<zarno::input::TGameActionShowSplitStackDialog>(pMove);
    }
    return pMove;
}

} // namespace zarno::gamewindow
