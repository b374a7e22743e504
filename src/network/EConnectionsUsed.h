#pragma once

#include <QtGlobal>

namespace zarno::network {

// Which connections are in use; as a packet's target, 0 means that none was chosen yet.
enum class EConnectionsUsed : qint32 {
    None = 0,
    UnprotectedOnly = 1,
    ProtectedOnly = 2,
    Both = 3,
};

} // namespace zarno::network
