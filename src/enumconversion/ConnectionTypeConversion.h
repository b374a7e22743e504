#pragma once

#include "enumconversion/EConnectionType.h"

namespace zarno::protobuf::protocol {
enum CONNECTION_TYPE : int;
}

namespace zarno::protocol {

class TEnumConversionTable;

// Pairs (protocol value, internal value): identity 0-1.
const TEnumConversionTable& connectionTypeTable();

// Both refuse a value without a pair with std::runtime_error "unhandled enum value".
zarno::network::EConnectionType fromProtobuf(zarno::protobuf::protocol::CONNECTION_TYPE Value);
zarno::protobuf::protocol::CONNECTION_TYPE toProtobuf(zarno::network::EConnectionType Value);

} // namespace zarno::protocol
