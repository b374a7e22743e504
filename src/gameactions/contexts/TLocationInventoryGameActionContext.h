/*
 * Carries the slot number unchecked; TGameActionContextHelper tests it when writing the position
 * and throws for a slot the protocol does not know.
 */
#pragma once

#include "gameactions/contexts/IGameActionContext.h"

namespace zarno::input {

// An inventory slot.
class TLocationInventoryGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 0;

    explicit TLocationInventoryGameActionContext(int InventorySlot)
        : m_InventorySlot(InventorySlot)
    {
    }

    int contextType() const override { return ContextType; }
    int inventorySlot() const { return m_InventorySlot; }

private:
    int m_InventorySlot;
};

} // namespace zarno::input
