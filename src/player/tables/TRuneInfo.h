#pragma once

#include "player/tables/ESpell.h"
#include "player/tables/TSpellCastData.h"

namespace zarno::game {

// One rune. Its cast data describes using the rune, not making it; runes have no secondary group.
class TRuneInfo : public TSpellCastData
{
public:
    TRuneInfo(quint16 ObjectTypeId, ESpell Spell, quint8 PrimaryGroup, quint16 MinimumLevel, double MagicLevel,
        const TVocationSet& AllowedVocations, qint32 ManaCost, qint64 Cooldown, qint64 CooldownPrimaryGroup,
        std::optional<qint32> DamageType);

    quint16 objectTypeId;
    // The spell that makes the rune.
    ESpell spell;
    double magicLevel;
};

} // namespace zarno::game
