#pragma once

#include "gameactions/IGameAction.h"

#include <memory>
#include <vector>

namespace zarno::input {

// For each id in turn the first non-empty offered action of that type; ids that match nothing add nothing.
std::vector<std::shared_ptr<IGameAction>> selectGameActionsByType(
    const std::vector<std::shared_ptr<IGameAction>>& OfferedActions, const std::vector<int>& Types);

// The first offered action of the type that really is a TAction; a mismatched class counts as absent.
template <typename TAction>
std::shared_ptr<TAction> firstActionOfType(const std::vector<std::shared_ptr<IGameAction>>& Actions, int Type)
{
    for (const auto& pAction : Actions) {
        if (pAction && pAction->type() == Type) {
            if (auto pTyped = std::dynamic_pointer_cast<TAction>(pAction)) {
                return pTyped;
            }
        }
    }
    return nullptr;
}

} // namespace zarno::input
