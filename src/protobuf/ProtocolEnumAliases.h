/*
 * Lets code use either name of an enumeration interchangeably. A type alias creates no new type,
 * so values pass between both names without a cast, but it does not carry over the generated check
 * function, whose name is built from the enum's declared name. Each alias is therefore paired with
 * a small function that forwards to the declared enum's check.
 */
#pragma once

// Enumerations that the protocol records know under two names. A .proto package can declare an enum only
// once, so each is declared under one name and the other name is an alias here, together with its
// value check.

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/protocol_enums.pb.h"

namespace zarno::protobuf::protocol {

using EGameserverMessageType = GAMESERVER_MESSAGE_TYPE;
// Takes a plain int so that a number can be checked before it is cast, and has the signature
// checkedEnumValue expects for its second argument. Being inline, it can be defined in a header
// that several sources include.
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
// Here the E-prefixed name is the declared one, the reverse of the two pairs above; which side is
// the alias differs from pair to pair.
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

using CHATMESSAGE_MODE = EChatmessageMode;
inline bool CHATMESSAGE_MODE_IsValid(int Value)
{
    return EChatmessageMode_IsValid(Value);
}

using EProtocolVocation = EVocation;
// A second alias of EVocation: VOCATION and EProtocolVocation are the same type, so overloads for
// both would collide.
inline bool EProtocolVocation_IsValid(int Value)
{
    return EVocation_IsValid(Value);
}

using EWorldType = WORLD_TYPE;
inline bool EWorldType_IsValid(int Value)
{
    return WORLD_TYPE_IsValid(Value);
}

using EProtocolWorldType = WORLD_TYPE;
// Shares WORLD_TYPE with EWorldType in the same way.
inline bool EProtocolWorldType_IsValid(int Value)
{
    return WORLD_TYPE_IsValid(Value);
}

using EProtocolDamageType = EDamageType;
inline bool EProtocolDamageType_IsValid(int Value)
{
    return EDamageType_IsValid(Value);
}

using ATTACK_MODE = EAttackMode;
inline bool ATTACK_MODE_IsValid(int Value)
{
    return EAttackMode_IsValid(Value);
}

using TACTICS_PVP_MODE = ETacticsPvpMode;
inline bool TACTICS_PVP_MODE_IsValid(int Value)
{
    return ETacticsPvpMode_IsValid(Value);
}

using LIST_TYPE = EListType;
inline bool LIST_TYPE_IsValid(int Value)
{
    return EListType_IsValid(Value);
}

using EXALTATION_ACTION = EExaltationAction;
inline bool EXALTATION_ACTION_IsValid(int Value)
{
    return EExaltationAction_IsValid(Value);
}

using EProtocolGemQuality = EGemQualityLevel;
inline bool EProtocolGemQuality_IsValid(int Value)
{
    return EGemQualityLevel_IsValid(Value);
}

using BLESSING = EBlessing;
inline bool BLESSING_IsValid(int Value)
{
    return EBlessing_IsValid(Value);
}

using EProtocolTeamFinderStatus = ETeamFinderStatus;
inline bool EProtocolTeamFinderStatus_IsValid(int Value)
{
    return ETeamFinderStatus_IsValid(Value);
}

using EProtocolFriendGroup = EFriendsystemGroup;
inline bool EProtocolFriendGroup_IsValid(int Value)
{
    return EFriendsystemGroup_IsValid(Value);
}

using EProtocolVocationFilter = EVocationFilter;
// Forwards to EVocationFilter, a separate enum from EVocation, so the vocation checks above cannot
// stand in for this one.
inline bool EProtocolVocationFilter_IsValid(int Value)
{
    return EVocationFilter_IsValid(Value);
}

using EPartyLootPrice = PARTY_LOOT_PRICE;
inline bool EPartyLootPrice_IsValid(int Value)
{
    return PARTY_LOOT_PRICE_IsValid(Value);
}

} // namespace zarno::protobuf::protocol
