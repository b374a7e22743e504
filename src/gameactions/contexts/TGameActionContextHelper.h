#pragma once

#include "protobuf/ProtocolForward.h"

#include <memory>

namespace zarno::input {
class IGameActionContext;
}

namespace zarno::protocol {

// Turns the contexts of a game action (where an object is, which object is meant) into the position and
// identifier records of the client messages about objects. Contexts without such a record leave it unchanged.
class TGameActionContextHelper
{
public:
    TGameActionContextHelper() = default;
    TGameActionContextHelper(const TGameActionContextHelper&) = delete;
    TGameActionContextHelper& operator=(const TGameActionContextHelper&) = delete;
    virtual ~TGameActionContextHelper();

    // An inventory slot without a protocol position raises std::invalid_argument and leaves the record unchanged.
    virtual void fillObjectPosition(const std::shared_ptr<zarno::input::IGameActionContext>& pContext,
        zarno::protobuf::protocol::ObjectPosition& Position) const;
    virtual void fillObjectIdentifier(const std::shared_ptr<zarno::input::IGameActionContext>& pContext,
        zarno::protobuf::protocol::ObjectIdentifier& Identifier) const;
};

} // namespace zarno::protocol
