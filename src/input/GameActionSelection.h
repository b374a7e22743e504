#pragma once

#include "input/IGameAction.h"

#include <memory>
#include <vector>

namespace zarno::input {

// For each id in turn the first non-empty offered action of that type; ids that match nothing add nothing.
std::vector<std::shared_ptr<IGameAction>> selectGameActionsByType(
    const std::vector<std::shared_ptr<IGameAction>>& OfferedActions, const std::vector<int>& Types);

} // namespace zarno::input
