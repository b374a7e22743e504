/*
 * Builds a rune record by handing the shared cast values to the base class, with 0 for the
 * secondary group and its cooldown, and keeps the rest itself.
 */
#include "player/tables/TRuneInfo.h"

namespace zarno::game {

TRuneInfo::TRuneInfo(quint16 ObjectTypeId, ESpell Spell, quint8 PrimaryGroup, quint16 MinimumLevel, double MagicLevel,
    const TVocationSet& AllowedVocations, qint32 ManaCost, qint64 Cooldown, qint64 CooldownPrimaryGroup,
    std::optional<qint32> DamageType)
    : TSpellCastData(
        PrimaryGroup, 0, MinimumLevel, AllowedVocations, ManaCost, Cooldown, CooldownPrimaryGroup, 0, DamageType)
    , objectTypeId(ObjectTypeId)
    , spell(Spell)
    , magicLevel(MagicLevel)
{
}

} // namespace zarno::game
