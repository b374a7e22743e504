/*
 * Converts list types between protocol number and enum, with one range check serving both
 * directions.
 */
#include "player/dialogs/EEditListType.h"

#include <stdexcept>

namespace zarno::game {

namespace {

// Relies on the enum values being contiguous, 0 to 3; a new last value has to replace NameDoor
// here.
bool isKnownEditListType(int Value)
{
    return Value >= static_cast<int>(EEditListType::Unknown) && Value <= static_cast<int>(EEditListType::NameDoor);
}

} // namespace

EEditListType editListTypeFromProtocol(int ProtocolValue)
{
    if (!isKnownEditListType(ProtocolValue))
        throw std::invalid_argument("Invalid enum value");
    return static_cast<EEditListType>(ProtocolValue);
}

int editListTypeToProtocol(EEditListType ListType)
{
    // An enum class variable can hold any int through a cast, so this direction is checked as
    // well.
    const int Value = static_cast<int>(ListType);
    if (!isKnownEditListType(Value))
        throw std::invalid_argument("Invalid enum value");
    return Value;
}

} // namespace zarno::game
