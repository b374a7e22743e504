#pragma once

#include "player/tables/ESpell.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace zarno::game {

// One change of a spell value that the game server sends for the current character.
class TSpellModification
{
public:
    // Kinds, numbered as on the wire.
    static constexpr qint32 MANA = 0;
    static constexpr qint32 COOLDOWN_MILLISECONDS = 1;
    static constexpr qint32 SECONDARY_GROUP_COOLDOWN_MILLISECONDS = 2;

    qint32 kind = MANA;
    // Added to the value; cooldowns in milliseconds.
    qint32 value = 0;
};

// The modifications of each spell, in the order the server listed them.
using TSpellModifications = std::unordered_map<ESpell, std::vector<TSpellModification>>;

} // namespace zarno::game
