#pragma once

#include "gameactions/IGameAction.h"

#include <memory>
#include <vector>

namespace zarno::gamewindow {

using TGameActionList = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

// The first non-empty offered action of the type, or an empty pointer.
std::shared_ptr<zarno::input::IGameAction> findGameActionByType(const TGameActionList& OfferedActions, int Type);

// The offered actions in the order of the ids, at most one per id. Id 1 places a separator between groups:
// the result never starts with, ends with or repeats a separator.
TGameActionList orderGameActionsForContextMenu(const TGameActionList& OfferedActions, const std::vector<int>& Types);

} // namespace zarno::gamewindow
