#pragma once

#include <QtGlobal>

namespace zarno::game {

// Identifier of a passive ability, as the game server numbers them.
using EPassiveAbility = quint8;

} // namespace zarno::game
