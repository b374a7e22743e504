/*
 * Holds and compares the casting values that spells and runes share; the spell record's own
 * comparison calls this one for its base part.
 */
#include "player/tables/TSpellCastData.h"

namespace zarno::game {

// The three cooldowns are neighbours of one type, so swapped arguments still compile; the order is
// own, primary group, secondary group.
TSpellCastData::TSpellCastData(quint8 PrimaryGroup, quint8 SecondaryGroup, quint16 MinimumLevel,
    const TVocationSet& AllowedVocations, qint32 ManaCost, qint64 Cooldown, qint64 CooldownPrimaryGroup,
    qint64 CooldownSecondaryGroup, std::optional<qint32> DamageType)
    : primaryGroup(PrimaryGroup)
    , secondaryGroup(SecondaryGroup)
    , minimumLevel(MinimumLevel)
    , allowedVocations(AllowedVocations)
    , manaCost(ManaCost)
    , cooldown(Cooldown)
    , cooldownPrimaryGroup(CooldownPrimaryGroup)
    , cooldownSecondaryGroup(CooldownSecondaryGroup)
    , damageType(DamageType)
{
}

bool TSpellCastData::operator==(const TSpellCastData& Other) const
{
    // A field added to the class must be added here too, or records differing only in it compare
    // equal.
    return primaryGroup == Other.primaryGroup && secondaryGroup == Other.secondaryGroup
        && minimumLevel == Other.minimumLevel && allowedVocations == Other.allowedVocations
        && manaCost == Other.manaCost && cooldown == Other.cooldown
        && cooldownPrimaryGroup == Other.cooldownPrimaryGroup && cooldownSecondaryGroup == Other.cooldownSecondaryGroup
        && damageType == Other.damageType;
}

} // namespace zarno::game
