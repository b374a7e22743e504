#pragma once

#include <QtGlobal>

namespace zarno::network {

// Which of the two game-server addresses a connection goes to.
enum class EConnectionType : qint32 {
    Protected = 0,
    Unprotected = 1,
};

} // namespace zarno::network
