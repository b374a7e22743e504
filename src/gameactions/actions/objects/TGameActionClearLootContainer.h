/*
 * Ties type number 249 to a managed container id, which the base class stores and returns through
 * managedContainerId().
 */
#pragma once

#include "gameactions/actions/objects/TGameActionManagedContainer.h"

namespace zarno::input {

// Forget the loot container.
class TGameActionClearLootContainer : public TGameActionManagedContainer
{
public:
    static constexpr int Type = 249;

    explicit TGameActionClearLootContainer(qint32 ManagedContainerId)
        : TGameActionManagedContainer(Type, ManagedContainerId)
    {
    }
};

} // namespace zarno::input
