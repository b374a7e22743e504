#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Ask for the balance of the own resources.
class TGameActionRequestResourceBalance : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 227;

    // The resource numbered as the protocol numbers its resource types.
    explicit TGameActionRequestResourceBalance(qint32 ResourceType)
        : gameactions::TGameActionSimple(Type)
        , m_ResourceType(ResourceType)
    {
    }

    qint32 resourceType() const { return m_ResourceType; }

private:
    qint32 m_ResourceType;
};

} // namespace zarno::input
