#pragma once

#include <QMetaType>

namespace zarno::game {

// The kind of list the server asks the player to edit; the values are the protocol's.
enum class EEditListType : int {
    Unknown = 0,
    HouseGuests = 1,
    HouseSubowners = 2,
    NameDoor = 3,
};

// Exactly the four known values pass, both ways; anything else throws std::invalid_argument "Invalid enum value".
EEditListType editListTypeFromProtocol(int ProtocolValue);
int editListTypeToProtocol(EEditListType ListType);

} // namespace zarno::game

Q_DECLARE_METATYPE(zarno::game::EEditListType)
