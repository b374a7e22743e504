/*
 * Ties type number 253 to a managed container id; the type is what sets it apart from opening the
 * loot container.
 */
#pragma once

#include "gameactions/actions/objects/TGameActionManagedContainer.h"

namespace zarno::input {

// Open the obtain container.
class TGameActionOpenObtainContainer : public TGameActionManagedContainer
{
public:
    static constexpr int Type = 253;

    explicit TGameActionOpenObtainContainer(qint32 ManagedContainerId)
        : TGameActionManagedContainer(Type, ManagedContainerId)
    {
    }
};

} // namespace zarno::input
