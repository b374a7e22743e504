#pragma once

#include <optional>

namespace zarno::protobuf::protocol {

// The generated setters of enum fields assert that the value is declared, and the records' enums are
// closed: a number read from the server or from a recording must be checked before it is set, so that an
// undeclared value is dropped instead of aborting a build with assertions.
//
//   if (const auto Mode = checkedEnumValue<EChatmessageMode>(Byte, EChatmessageMode_IsValid))
//       Message.set_mode(*Mode);
template <typename TEnum> std::optional<TEnum> checkedEnumValue(int Value, bool (*IsValid)(int))
{
    if (!IsValid(Value))
        return std::nullopt;
    return static_cast<TEnum>(Value);
}

} // namespace zarno::protobuf::protocol
