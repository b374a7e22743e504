#pragma once

#include <QtGlobal>

namespace zarno::game {

// The share, in percent below 100, that a character's own side had in an unfair fight that killed it; the death
// dialog shows how much of the usual penalty that spares.
using TFairFightFactor = quint8;

} // namespace zarno::game
