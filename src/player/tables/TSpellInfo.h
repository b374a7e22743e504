#pragma once

#include "player/tables/ESpell.h"
#include "player/tables/TSpellCastData.h"

#include <QByteArray>
#include <QString>

namespace zarno::game {

// One spell: its cast data followed by what the spell list and the action bars show of it.
class TSpellInfo : public TSpellCastData
{
public:
    // Spell types.
    static constexpr qint32 INSTANT = 1;
    static constexpr qint32 RUNE = 2; // a spell that makes a rune

    // NameId is the text identifier of the name; one without a translation shows as it stands.
    TSpellInfo(ESpell EnumId, const QString& NameId, const QString& FormulaRaw, const QString& ParameterHints,
        quint8 PrimaryGroup, quint8 SecondaryGroup, quint16 IconIndex, quint32 GoldPrice, qint32 SpellType,
        quint16 MinimumLevel, bool PremiumOnly, const TVocationSet& AllowedVocations, qint32 ManaCost,
        quint8 SoulPointsCost, qint64 Cooldown, qint64 CooldownPrimaryGroup, qint64 CooldownSecondaryGroup,
        std::optional<qint32> DamageType);

    bool operator==(const TSpellInfo& Other) const;
    bool operator!=(const TSpellInfo& Other) const { return !(*this == Other); }

    // The name in the language of the translator installed when it is asked: the tables are built on their first
    // use, which may come before the translator.
    QString name() const;

    ESpell enumId;
    QByteArray nameId;
    // The spell words in lower case, such as "exura gran".
    QString formulaRaw;
    // Empty for spells without a parameter.
    QString parameterHints;
    quint16 iconIndex;
    quint32 goldPrice;
    qint32 spellType;
    bool premiumOnly;
    quint8 soulPointsCost;
};

} // namespace zarno::game
