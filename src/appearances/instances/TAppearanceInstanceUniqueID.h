#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// Drawn from a process-wide counter starting at 1; never reused within a run.
using TAppearanceInstanceUniqueID = quint32;

} // namespace zarno::appearances
