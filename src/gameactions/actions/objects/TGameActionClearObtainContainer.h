/*
 * Ties type number 252 to a managed container id; the type is what sets it apart from clearing the
 * loot container.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionManagedContainer.h"

namespace zarno::input {

// Forget the obtain container.
class TGameActionClearObtainContainer : public TGameActionManagedContainer
{
public:
    static constexpr int Type = 252;

    explicit TGameActionClearObtainContainer(qint32 ManagedContainerId)
        : TGameActionManagedContainer(Type, ManagedContainerId)
    {
    }
};

} // namespace zarno::input
