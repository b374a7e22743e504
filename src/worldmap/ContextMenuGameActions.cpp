/*
 * Picks and orders the actions of a context menu from a list of type ids. Each id is looked up
 * among the offered actions, and ids without an offer are left out.
 */
#include "worldmap/ContextMenuGameActions.h"

#include "gameactions/actions/client/TGameActionContextMenuSeparator.h"

namespace zarno::gamewindow {

std::shared_ptr<zarno::input::IGameAction> findGameActionByType(const TGameActionList& OfferedActions, int Type)
{
    for (const auto& pAction : OfferedActions) {
        if (pAction && pAction->type() == Type)
            return pAction;
    }
    return nullptr;
}

TGameActionList orderGameActionsForContextMenu(const TGameActionList& OfferedActions, const std::vector<int>& Types)
{
    using zarno::input::TGameActionContextMenuSeparator;
    TGameActionList Ordered;
    // The test for an empty list comes first, because back() on an empty vector is undefined.
    const auto endsWithSeparator
        = [&Ordered] { return !Ordered.empty() && Ordered.back()->type() == TGameActionContextMenuSeparator::Type; };
    for (const int Type : Types) {
        if (Type == TGameActionContextMenuSeparator::Type && !Ordered.empty() && !endsWithSeparator()) {
            Ordered.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            continue;
        }
        if (auto pAction = findGameActionByType(OfferedActions, Type))
            Ordered.push_back(std::move(pAction));
    }
    // With ids 5, 1, 7 and only 5 offered, the separator ends up last and is removed, leaving 5
    // alone.
    while (endsWithSeparator())
        Ordered.pop_back();
    return Ordered;
}

} // namespace zarno::gamewindow
