#pragma once

#include <QString>

namespace zarno::game {

// The translated display name of a damage type; any number without a name of its own is physical damage.
QString damageTypeName(int DamageType);

} // namespace zarno::game
