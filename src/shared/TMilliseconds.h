#pragma once

#include <QtGlobal>

namespace shared {

// Milliseconds as time points and as durations alike.
using TMilliseconds = qint64;

} // namespace shared
