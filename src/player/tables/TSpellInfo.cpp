/*
 * Builds a spell record from one long argument list, passing the casting values to the base class
 * and keeping the rest here. Equality covers both parts, and the name is looked up from its stored
 * identifier on each call.
 */
#include "player/tables/TSpellInfo.h"

namespace zarno::game {

TSpellInfo::TSpellInfo(ESpell EnumId, const QString& NameId, const QString& FormulaRaw, const QString& ParameterHints,
    quint8 PrimaryGroup, quint8 SecondaryGroup, quint16 IconIndex, quint32 GoldPrice, qint32 SpellType,
    quint16 MinimumLevel, bool PremiumOnly, const TVocationSet& AllowedVocations, qint32 ManaCost,
    quint8 SoulPointsCost, qint64 Cooldown, qint64 CooldownPrimaryGroup, qint64 CooldownSecondaryGroup,
    std::optional<qint32> DamageType)
    : TSpellCastData(PrimaryGroup, SecondaryGroup, MinimumLevel, AllowedVocations, ManaCost, Cooldown,
        CooldownPrimaryGroup, CooldownSecondaryGroup, DamageType)
    , enumId(EnumId)
    , nameId(NameId.toUtf8())
    , formulaRaw(FormulaRaw)
    , parameterHints(ParameterHints)
    , iconIndex(IconIndex)
    , goldPrice(GoldPrice)
    , spellType(SpellType)
    , premiumOnly(PremiumOnly)
    , soulPointsCost(SoulPointsCost)
{
}

bool TSpellInfo::operator==(const TSpellInfo& Other) const
{
    // The base comparison is called by its qualified name, as a plain == on two spells would come
    // back here without end. Names compare by identifier, so the language plays no part.
    return TSpellCastData::operator==(Other) && enumId == Other.enumId && nameId == Other.nameId
        && formulaRaw == Other.formulaRaw && parameterHints == Other.parameterHints && iconIndex == Other.iconIndex
        && goldPrice == Other.goldPrice && spellType == Other.spellType && premiumOnly == Other.premiumOnly
        && soulPointsCost == Other.soulPointsCost;
}

QString TSpellInfo::name() const
{
    // QByteArray ends its data with a zero byte, which qtTrId needs.
    return qtTrId(nameId.constData());
}

} // namespace zarno::game
