/*
 * Combines the static spell table with the modifications held for the character whenever a spell
 * is looked up. Lookups work on a copy, so the static records stay unmodified and dropping the
 * modifications is enough to restore the original values. Formula building goes through the
 * tolerant lookup, and parsing walks the storage's own iterators.
 */
#include "player/TSpellInfoStorage.h"

#include "player/tables/StaticSpellTables.h"

namespace zarno::game {

TSpellInfoStorage::TSpellInfoStorage() = default;

TSpellInfoStorage::~TSpellInfoStorage() = default;

TSpellInfo TSpellInfoStorage::spellInfo(ESpell Spell) const
{
    TSpellInfo Info = staticSpellInfoTable().at(Spell);
    accumulateSpellModifiers(Info, m_SpellModifications);
    return Info;
}

std::optional<TSpellInfo> TSpellInfoStorage::findSpellInfo(ESpell Spell) const
{
    std::optional<TSpellInfo> Info = findStaticSpellInfo(Spell);
    if (Info) {
        accumulateSpellModifiers(*Info, m_SpellModifications);
    }
    return Info;
}

int TSpellInfoStorage::spellCount() const
{
    return static_cast<int>(staticSpellInfoTable().size());
}

TModifiedSpellInfoIterator TSpellInfoStorage::begin() const
{
    // The iterator receives a pointer to the member, so it must not be used after this storage is
    // gone.
    return TModifiedSpellInfoIterator(&m_SpellModifications, staticSpellInfoTable().begin());
}

TModifiedSpellInfoIterator TSpellInfoStorage::end() const
{
    return TModifiedSpellInfoIterator(&m_SpellModifications, staticSpellInfoTable().end());
}

void TSpellInfoStorage::setSpellModifications(TSpellModifications&& Modifications)
{
    // Stored before the signal, so listeners that look spells up again get the new values.
    m_SpellModifications = std::move(Modifications);
    Q_EMIT spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellModifications()
{
    m_SpellModifications.clear();
}

QString TSpellInfoStorage::spellFormula(ESpell Spell, const QString& Parameters) const
{
    const std::optional<TSpellInfo> Info = findSpellInfo(Spell);
    if (!Info) {
        return QString();
    }
    if (Info->parameterHints.isEmpty()) {
        return Info->formulaRaw;
    }
    // The parameter is trimmed and set off by one space: "abc" with " Bob " gives "abc Bob".
    // Spells without hints ignore the parameter.
    return Info->formulaRaw + QLatin1Char(' ') + Parameters.trimmed();
}

std::pair<ESpell, QString> TSpellInfoStorage::parseSpellFormula(const QString& Text) const
{
    const QString Trimmed = Text.trimmed();
    std::pair<ESpell, QString> Result(0, Trimmed);
    int BestLength = 0;
    // The longest matching words win; among equally long ones the lower id, since a later spell must be longer.
    for (const TSpellInfo& Info : *this) {
        const QString& Words = Info.formulaRaw;
        // Empty words can never match, because their size 0 is not above the initial best length
        // 0.
        if (Words.size() <= BestLength || !Trimmed.startsWith(Words, Qt::CaseInsensitive)) {
            continue;
        }
        const QString Rest = Trimmed.mid(Words.size()).trimmed();
        // A spell without hints matches only if nothing follows its words. With the text "AB cd
        // x", a spell "ab cd" without hints is passed over, and "ab" with hints wins with the
        // parameter "cd x".
        if (!Info.parameterHints.isEmpty() || Rest.isEmpty()) {
            Result = { Info.enumId, Rest };
            BestLength = Words.size();
        }
    }
    return Result;
}

void TSpellInfoStorage::accumulateSpellModifiers(TSpellInfo& Info, const TSpellModifications& Modifications)
{
    const auto Found = Modifications.find(Info.enumId);
    if (Found == Modifications.end()) {
        return;
    }
    // Nothing is clamped: the server's sums are taken as they are.
    for (const TSpellModification& Modification : Found->second) {
        // Several entries of one kind add up: a mana cost of 50 with -5 and 10 becomes 55. Unknown
        // kinds are skipped and the remaining entries still count.
        switch (Modification.kind) {
        case TSpellModification::MANA:
            Info.manaCost += Modification.value;
            break;
        case TSpellModification::COOLDOWN_MILLISECONDS:
            Info.cooldown += static_cast<qint64>(Modification.value);
            break;
        case TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS:
            Info.cooldownSecondaryGroup += static_cast<qint64>(Modification.value);
            break;
        default:
            break;
        }
    }
}

} // namespace zarno::game
