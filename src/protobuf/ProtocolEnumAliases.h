#pragma once

// Enumerations that the protocol records know under two names. A .proto package can declare an enum only
// once, so each is declared under one name and the other name is an alias here, together with its
// value check.

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/protocol_enums.pb.h"

namespace zarno::protobuf::protocol {

using EGameserverMessageType = GAMESERVER_MESSAGE_TYPE;
inline bool EGameserverMessageType_IsValid(int Value)
{
    return GAMESERVER_MESSAGE_TYPE_IsValid(Value);
}

using EConnectionType = CONNECTION_TYPE;
inline bool EConnectionType_IsValid(int Value)
{
    return CONNECTION_TYPE_IsValid(Value);
}

using CREATURE_TYPE = ECreatureType;
inline bool CREATURE_TYPE_IsValid(int Value)
{
    return ECreatureType_IsValid(Value);
}

using VOCATION = EVocation;
inline bool VOCATION_IsValid(int Value)
{
    return EVocation_IsValid(Value);
}

using INVENTORY_POSITION = EInventoryPosition;
inline bool INVENTORY_POSITION_IsValid(int Value)
{
    return EInventoryPosition_IsValid(Value);
}

} // namespace zarno::protobuf::protocol
