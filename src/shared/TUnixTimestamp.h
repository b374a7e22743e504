#pragma once

#include <QtGlobal>

namespace shared {

// A point in time as whole seconds since 1970-01-01 UTC, as the game protocol carries it.
using TUnixTimestamp = quint32;

} // namespace shared
