#pragma once

namespace zarno::protobuf::protocol {

// Registers every envelope and message record that travels by value through queued signals under its full
// C++ name ("zarno::protobuf::protocol::GameserverMessageTalk"). Call once on the GUI thread before the
// first queued connection carries a record. The definition is generated from the .proto files; the
// matching Q_DECLARE_METATYPE lines are in "protobuf/<file>_metatypes.h".
void registerProtocolMetaTypes();

} // namespace zarno::protobuf::protocol
