#pragma once

#include "shared/TZarnoEnumsQmlType.h"

namespace zarno::game {

// The world's PvP rules as the login announces them; the QML enumeration, so views can show it as it is.
using EWorldType = zarno::qmlcomponents::TZarnoEnumsQmlType::EWorldType;

} // namespace zarno::game
