#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::game {

// The tactics and blessing values of the player's server messages. The record types cannot carry a value outside
// their enumerations, but the game-action side hands plain numbers, so both go through these checks.

// 1 offensive, 2 balanced, 3 defensive; anything else throws std::runtime_error "unhandled enum value".
quint32 convertAttackMode(qint64 Value);
// 0 dove to 3 red fist; anything else throws std::runtime_error "unhandled enum value".
quint32 convertPvpMode(qint64 Value);
// The protocol's 1, 2, 3 become 0 none, 1 partial, 2 full; anything else throws std::invalid_argument
// "invalid enum value".
quint32 convertBlessingCompletion(qint64 Value);
// The hotkey preset of a vocation, 1 "Knight" to 4 "Druid"; empty for any other value.
QString hotkeyPresetOfVocation(qint64 Vocation);

} // namespace zarno::game
