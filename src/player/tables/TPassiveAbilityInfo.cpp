/*
 * Keeps the name's text identifier as UTF-8 bytes, so each name lookup can pass them to Qt's
 * translation without converting again.
 */
#include "player/tables/TPassiveAbilityInfo.h"

namespace zarno::game {

TPassiveAbilityInfo::TPassiveAbilityInfo(
    EPassiveAbility EnumId, const QString& NameId, quint16 IconIndex, const TVocationSet& AllowedVocations, bool Flag)
    : enumId(EnumId)
    , nameId(NameId.toUtf8())
    , iconIndex(IconIndex)
    , allowedVocations(AllowedVocations)
    , flag(Flag)
{
}

bool TPassiveAbilityInfo::operator==(const TPassiveAbilityInfo& Other) const
{
    // Names compare by identifier, so the installed language has no effect on the result.
    return enumId == Other.enumId && nameId == Other.nameId && iconIndex == Other.iconIndex
        && allowedVocations == Other.allowedVocations && flag == Other.flag;
}

QString TPassiveAbilityInfo::name() const
{
    return qtTrId(nameId.constData());
}

} // namespace zarno::game
