#pragma once

#include <QtGlobal>

namespace zarno::skillwheel {

// The wheel's vocation (0 Knight, 1 Paladin, 2 Sorcerer, 3 Druid) of a creature's vocation (1 Knight .. 4 Druid).
// Vocation 0 (none) and 5 throw std::invalid_argument; any other number reads as a Knight.
int TransformCreatureToSkillWheelVocation(quint8 Vocation);

} // namespace zarno::skillwheel
