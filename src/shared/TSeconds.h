#pragma once

#include <QtGlobal>

namespace shared {

// Whole seconds, as durations; wide enough for any unsigned 32-bit count the server sends.
using TSeconds = qint64;

} // namespace shared
