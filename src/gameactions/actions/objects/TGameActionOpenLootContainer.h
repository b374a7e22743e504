/*
 * Ties type number 250 to a managed container id; the base class stores the id, and no object
 * context is needed.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionManagedContainer.h"

namespace zarno::input {

// Open the loot container.
class TGameActionOpenLootContainer : public TGameActionManagedContainer
{
public:
    static constexpr int Type = 250;

    explicit TGameActionOpenLootContainer(qint32 ManagedContainerId)
        : TGameActionManagedContainer(Type, ManagedContainerId)
    {
    }
};

} // namespace zarno::input
