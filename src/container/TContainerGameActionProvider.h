#pragma once

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::container {

// The game actions the views offer for the objects in containers and inventory slots.
class TContainerGameActionProvider
{
public:
    TContainerGameActionProvider();
    virtual ~TContainerGameActionProvider();

    // The actions for the object in an inventory slot; none for an empty or unknown slot.
    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> getInventorySlotGameActions(int SlotId) const;
};

} // namespace zarno::container
