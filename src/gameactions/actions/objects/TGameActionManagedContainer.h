#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// An order about one of the managed (loot and obtain) containers.
class TGameActionManagedContainer : public gameactions::TGameActionSimple
{
public:
    TGameActionManagedContainer(int Type, qint32 ManagedContainerId)
        : gameactions::TGameActionSimple(Type)
        , m_ManagedContainerId(ManagedContainerId)
    {
    }

    virtual qint32 managedContainerId() const { return m_ManagedContainerId; }

private:
    qint32 m_ManagedContainerId;
};

} // namespace zarno::input
