#pragma once

#include <QMetaType>

#include <cstdint>

namespace zarno::container {

// The number the server gives an open container.
using TContainerID = uint8_t;

} // namespace zarno::container
