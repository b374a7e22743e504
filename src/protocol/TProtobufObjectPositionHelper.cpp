/*
 * Turns a position record into the three numbers and the stack number of a wire position.
 * getCoordinate and getObjectStackPosition each switch on the member the record has selected, so a
 * caller passes the same record to both. Places off the map share x = OffMapX; y tells them apart
 * and z carries a slot, a marker or an index. setWorldMapPosition goes the other way, from a
 * coordinate to a record, and no state is kept between calls.
 */
#include "protocol/TProtobufObjectPositionHelper.h"

#include "protobuf/payload_objects.pb.h"

#include <limits>

using namespace zarno::protobuf::protocol;

namespace zarno::protocol {

namespace {

// Container ids count up from here, so container 3 has y = 67; the depot search places at 32 and
// 33 lie below it.
constexpr qint32 ContainerYBase = 64;
constexpr qint32 DepotSearchDepotY = 32;
constexpr qint32 DepotSearchInboxY = 33;
constexpr qint32 ParentContainerZ = 254;
constexpr qint32 AnySlotZ = 255;

// Record values are unsigned 32 bits; one that does not fit the coordinate stays too big, so the writer refuses
// it instead of a wrapped value passing as a small one.
qint32 component(qint64 Value)
{
    // 4294967295 becomes 2147483647 here; a bare cast would give -1.
    return Value > std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max() : static_cast<qint32>(Value);
}

qint32 containerZ(const ContainerObjectPosition& Container)
{
    // A marker whose flag is false gives 0, the same as slot 0 or no selector.
    switch (Container.slot_selector_case()) {
    case ContainerObjectPosition::kParentContainer:
        return Container.parent_container() ? ParentContainerZ : 0;
    case ContainerObjectPosition::kAnySlot:
        return Container.any_slot() ? AnySlotZ : 0;
    case ContainerObjectPosition::kSlot:
        return component(Container.slot());
    default:
        return 0;
    }
}

} // namespace

TProtobufObjectPositionHelper::~TProtobufObjectPositionHelper() = default;

zarno::worldmap::TWorldMapCoordinate TProtobufObjectPositionHelper::getCoordinate(const ObjectPosition& Position) const
{
    switch (Position.position_case()) {
    case ObjectPosition::kWorldmap: {
        const Coordinate& Map = Position.worldmap().coordinate();
        return { component(Map.x()), component(Map.y()), component(Map.z()) };
    }
    case ObjectPosition::kInventory:
        return { OffMapX, component(Position.inventory().inventory_position()), 0 };
    case ObjectPosition::kContainer:
        // The sum is formed in 64 bits, so the largest id cannot wrap to a small y before
        // component caps it.
        return { OffMapX, component(qint64(ContainerYBase) + Position.container().container_id()),
            containerZ(Position.container()) };
    case ObjectPosition::kDepotSearchDepot:
        return { OffMapX, DepotSearchDepotY, component(Position.depot_search_depot().index()) };
    case ObjectPosition::kDepotSearchInbox:
        return { OffMapX, DepotSearchInboxY, component(Position.depot_search_inbox().index()) };
    case ObjectPosition::kUnknownLocation:
        return Position.unknown_location() ? zarno::worldmap::TWorldMapCoordinate(OffMapX, 0, 0)
                                           : zarno::worldmap::TWorldMapCoordinate();
    default:
        // No member, or one without a case, gives the default-constructed coordinate; x is not set
        // to OffMapX.
        return {};
    }
}

quint32 TProtobufObjectPositionHelper::getObjectStackPosition(
    const ObjectPosition& Position, const ObjectIdentifier& Identifier) const
{
    switch (Position.position_case()) {
    case ObjectPosition::kWorldmap:
        return Position.worldmap().stack_position();
    case ObjectPosition::kInventory:
        return static_cast<quint32>(Position.inventory().inventory_position());
    case ObjectPosition::kContainer:
        // The parent and any-slot markers appear only in z, as 254 and 255; their stack number is
        // 0.
        return Position.container().slot_selector_case() == ContainerObjectPosition::kSlot ? Position.container().slot()
                                                                                           : 0;
    case ObjectPosition::kUnknownLocation:
        return Position.unknown_location() && Identifier.has_subtype() ? Identifier.subtype() : 0;
    default:
        return 0;
    }
}

ObjectPosition& TProtobufObjectPositionHelper::setWorldMapPosition(
    ObjectPosition& Position, const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    // The generated accessor keeps the map member when it is already selected and replaces any other one.
    auto* pMap = Position.mutable_worldmap()->mutable_coordinate();
    pMap->set_x(static_cast<quint32>(Coordinate.x));
    pMap->set_y(static_cast<quint32>(Coordinate.y));
    pMap->set_z(static_cast<quint32>(Coordinate.z));
    return Position;
}

} // namespace zarno::protocol
