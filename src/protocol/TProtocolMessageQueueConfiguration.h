#pragma once

#include <chrono>

namespace zarno::protocol {

// The simulated lags of one session's message queue, for trying the client against a slow server. Each is
// the longest time that messages of its direction are held back before they are released together; zero
// releases every message at once. The client core fills them from the DEBUG keys simulatedGameserverLag
// and simulatedGameclientLag of conf/config.ini.
struct TProtocolMessageQueueConfiguration
{
    std::chrono::milliseconds simulatedGameserverLag { 0 };
    std::chrono::milliseconds simulatedGameclientLag { 0 };
};

} // namespace zarno::protocol
