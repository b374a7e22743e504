#pragma once

#include <QtGlobal>

namespace zarno::game {

// Identifier of a spell, as the game server numbers them.
using ESpell = quint16;

} // namespace zarno::game
