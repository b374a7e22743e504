#include "container/TContainerGameActionProvider.h"

#include "input/IGameAction.h"

namespace zarno::container {

TContainerGameActionProvider::TContainerGameActionProvider() = default;

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

std::vector<std::shared_ptr<zarno::input::IGameAction>> TContainerGameActionProvider::getInventorySlotGameActions(
    int) const
{
    // The inventory's objects are not kept yet, so no slot holds anything to act on.
    return {};
}

} // namespace zarno::container
