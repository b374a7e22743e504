#pragma once

#include "protobuf/ProtocolForward.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::protocol {

// Turns where an object is (on the map, in an inventory slot, in a container, in the depot search) into the
// three numbers of a wire position, where x = 0xFFFF marks a place off the map, and into the stack byte that
// follows the object type id. Values are passed on as they are: the writer refuses what does not fit.
class TProtobufObjectPositionHelper
{
public:
    static constexpr qint32 OffMapX = 0xFFFF;

    TProtobufObjectPositionHelper() = default;
    TProtobufObjectPositionHelper(const TProtobufObjectPositionHelper&) = delete;
    TProtobufObjectPositionHelper& operator=(const TProtobufObjectPositionHelper&) = delete;
    virtual ~TProtobufObjectPositionHelper();

    virtual zarno::worldmap::TWorldMapCoordinate getCoordinate(
        const zarno::protobuf::protocol::ObjectPosition& Position) const;
    quint32 getObjectStackPosition(const zarno::protobuf::protocol::ObjectPosition& Position,
        const zarno::protobuf::protocol::ObjectIdentifier& Identifier) const;
    // Selects the map member (dropping any other) and sets its coordinate; the stack position stays as it was.
    static zarno::protobuf::protocol::ObjectPosition& setWorldMapPosition(
        zarno::protobuf::protocol::ObjectPosition& Position, const zarno::worldmap::TWorldMapCoordinate& Coordinate);
};

} // namespace zarno::protocol
