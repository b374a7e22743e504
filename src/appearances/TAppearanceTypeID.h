#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// The identifier of an appearance type within its kind.
using TAppearanceTypeID = quint16;

} // namespace zarno::appearances
