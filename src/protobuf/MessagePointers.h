#pragma once

#include "protobuf/ProtocolForward.h"

#include <QMetaType>

#include <memory>

namespace zarno::protobuf {

// Protocol envelopes as they travel between the queue, the replay and the handlers.
using TGameserverMessagePointer = std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>;
using TGameclientMessagePointer = std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>;

} // namespace zarno::protobuf

Q_DECLARE_METATYPE(zarno::protobuf::TGameserverMessagePointer)
Q_DECLARE_METATYPE(zarno::protobuf::TGameclientMessagePointer)
