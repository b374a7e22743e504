/*
 * Converts connection types through one table, built on first use and shared by both directions. 0
 * and 1 pass unchanged and 2 throws; the casts only change the type, since the lookup has already
 * checked the number.
 */
#include "enumconversion/ConnectionTypeConversion.h"

#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/protocol_enums.pb.h"

namespace zarno::protocol {

const TEnumConversionTable& connectionTypeTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 1);
    return Table;
}

zarno::network::EConnectionType fromProtobuf(zarno::protobuf::protocol::CONNECTION_TYPE Value)
{
    return static_cast<zarno::network::EConnectionType>(connectionTypeTable().toInternal(Value));
}

zarno::protobuf::protocol::CONNECTION_TYPE toProtobuf(zarno::network::EConnectionType Value)
{
    return static_cast<zarno::protobuf::protocol::CONNECTION_TYPE>(
        connectionTypeTable().toProtocol(static_cast<qint32>(Value)));
}

} // namespace zarno::protocol
