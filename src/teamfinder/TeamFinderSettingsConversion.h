#pragma once

#include "protobuf/ProtocolForward.h"
#include "teamfinder/TTeamParameters.h"

namespace zarno::teamfinder {

// The protocol's settings record read as team parameters: 16-bit levels, sizes and identifiers keep their low
// bits, vocation bits outside the four vocations are ignored.
TTeamParameters teamParametersFromSettings(const zarno::protobuf::protocol::TeamFinderSettings& Settings);

// Every field of the record set from the parameters.
void fillTeamFinderSettings(
    const TTeamParameters& Parameters, zarno::protobuf::protocol::TeamFinderSettings& Settings);

} // namespace zarno::teamfinder
