/*
 * Builds the record of a passive ability from the given values and compares two records field by
 * field.
 */
#include "game/tables/TPassiveAbilityInfo.h"

namespace zarno::game {

TPassiveAbilityInfo::TPassiveAbilityInfo(
    EPassiveAbility EnumId, const QString& Name, quint16 IconIndex, const TVocationSet& AllowedVocations, bool Flag)
    : enumId(EnumId)
    , name(Name)
    , iconIndex(IconIndex)
    , allowedVocations(AllowedVocations)
    , flag(Flag)
{
}

bool TPassiveAbilityInfo::operator==(const TPassiveAbilityInfo& Other) const
{
    // Equal ids are not enough: names that differ only in case make two records unequal.
    return enumId == Other.enumId && name == Other.name && iconIndex == Other.iconIndex
        && allowedVocations == Other.allowedVocations && flag == Other.flag;
}

} // namespace zarno::game
