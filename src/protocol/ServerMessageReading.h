#pragma once

#include "protobuf/UnknownEnumValue.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <cstdint>
#include <limits>

// Small helpers that the server translator's reader files share. Included by those source files only.

namespace zarno::protocol {

// The type identifiers that stand for a creature block instead of an object: full, short and direction-only form.
constexpr quint16 FullCreatureMarker = 97;
constexpr quint16 ShortCreatureMarker = 98;
constexpr quint16 DirectionCreatureMarker = 99;
constexpr quint16 FieldEndMarker = 0xFF00;
// Creature type bytes that the wire branches on.
constexpr quint8 PlayerCreatureType = 0;
constexpr quint8 PlayerSummonCreatureType = 3;

inline bool isCreatureMarker(quint32 TypeId)
{
    return TypeId == FullCreatureMarker || TypeId == ShortCreatureMarker || TypeId == DirectionCreatureMarker;
}

// The envelope's extension of the record's type, created on first use.
template <typename TRecord, typename TEnvelope> TRecord& addPayload(TEnvelope& Envelope)
{
    return *Envelope.MutableExtension(TRecord::payload);
}

// Stores a wire number through an enumeration setter (set_ or add_) when the enumeration declares it. The generated
// setters assert on undeclared values and the enumerations are closed, so such a number leaves the field absent (an
// add_ adds nothing) and is kept among the record's unknown fields under the field's number, as a parse would keep
// it: recordings write it back as it came, and the handler of a field whose unknown values it must refuse still sees
// them (rawEnumValue). Readers that branch on the value branch on the wire number, not on what could be stored.
template <typename TRecord, typename TEnum>
void setOrKeepEnum(
    TRecord& Record, void (TRecord::*Setter)(TEnum), bool (*IsValid)(int), std::int64_t Value, int FieldNumber)
{
    const bool FitsTheField = Value >= std::numeric_limits<int>::min() && Value <= std::numeric_limits<int>::max();
    if (FitsTheField && IsValid(static_cast<int>(Value))) {
        (Record.*Setter)(static_cast<TEnum>(Value));
    } else {
        zarno::protobuf::protocol::appendUnknownVarint(*Record.mutable_unknown_fields(), FieldNumber, Value);
    }
}

// A map position into a coordinate record; all three fields are set.
template <typename TCoordinateRecord>
void setCoordinate(TCoordinateRecord& Record, const zarno::worldmap::TWorldMapCoordinate& Position)
{
    Record.set_x(static_cast<quint32>(Position.x));
    Record.set_y(static_cast<quint32>(Position.y));
    Record.set_z(static_cast<quint32>(Position.z));
}

} // namespace zarno::protocol
