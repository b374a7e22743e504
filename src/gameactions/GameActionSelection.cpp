#include "gameactions/GameActionSelection.h"

#include <algorithm>

namespace zarno::input {

std::vector<std::shared_ptr<IGameAction>> selectGameActionsByType(
    const std::vector<std::shared_ptr<IGameAction>>& OfferedActions, const std::vector<int>& Types)
{
    std::vector<std::shared_ptr<IGameAction>> Selected;
    for (const int Type : Types) {
        const auto Found = std::find_if(OfferedActions.begin(), OfferedActions.end(),
            [Type](const std::shared_ptr<IGameAction>& pAction) { return pAction && pAction->type() == Type; });
        if (Found != OfferedActions.end())
            Selected.push_back(*Found);
    }
    return Selected;
}

} // namespace zarno::input
