#pragma once

#include <Qt>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionMoveObject;
} // namespace zarno::input

namespace zarno::gamewindow {

// What a dropped move becomes: a move of a single object, of the whole stack or onto its own place passes as it
// is; Shift moves the whole stack; otherwise Ctrl inverts the option "drag and drop moves all": when the option
// equals the Ctrl state the split-stack dialog asks for the amount (action 80), else the move passes.
std::shared_ptr<zarno::input::IGameAction> resolveStackMoveAction(
    const std::shared_ptr<zarno::input::TGameActionMoveObject>& pMove, Qt::KeyboardModifiers Modifiers,
    bool DefaultIsMoveAll);

} // namespace zarno::gamewindow
