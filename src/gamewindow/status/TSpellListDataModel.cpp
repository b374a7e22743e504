/*
 * Presents the spells of a storage as a flat, single-column list model, turning each spell into
 * display texts and plain values on request. No spell data is kept here: data() finds the spell by
 * its position in the storage and spellRoleValue converts the requested role. When the storage
 * reports applied modifications, the model tells its views which values to read again. The storage
 * is held as a plain pointer and not owned, so it has to outlive the use of the model.
 */
#include "gamewindow/status/TSpellListDataModel.h"

#include "player/TSpellInfoStorage.h"
#include "player/tables/DamageTypeNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/DisplayNames.h"
#include "shared/text/DurationFormatting.h"

#include <QStringList>

#include <algorithm>

namespace zarno::gamewindow {

namespace {

// Group number 0 means "no group" and is skipped. A spell with groups 1 and 0 lists one name, and
// one with 0 and 0 gives the "none" text.
QString spellListGroups(const zarno::game::TSpellInfo& Spell)
{
    QStringList Groups;
    for (const quint8 Group : { Spell.primaryGroup, Spell.secondaryGroup }) {
        if (Group != 0) {
            Groups.append(zarno::shared::spellGroupDisplayName(Group));
        }
    }
    return Groups.isEmpty() ? qtTrId("none") : Groups.join(QStringLiteral(", "));
}

QString spellListVocations(const zarno::game::TSpellInfo& Spell)
{
    const auto& Allowed = Spell.allowedVocations;
    // The four numbers tested here are the ones the loop below names, so a full set is shortened
    // to one word instead of four names. An empty set ends as "none", and a set of 1 and 3 lists
    // just those two, in that order.
    if (Allowed.count(1) && Allowed.count(2) && Allowed.count(3) && Allowed.count(4)) {
        return qtTrId("all");
    }
    QStringList Names;
    // Druid, knight, paladin, sorcerer: the order the list has always shown.
    for (const quint8 Vocation : { 4, 1, 2, 3 }) {
        if (Allowed.count(Vocation)) {
            Names.append(zarno::shared::vocationDisplayName(false, Vocation));
        }
    }
    return Names.isEmpty() ? qtTrId("none") : Names.join(QStringLiteral(", "));
}

// The spell's own cooldown always leads. A group's cooldown follows only if that group is set, so
// in a text with two parts the second may belong to either group.
QString spellListCooldowns(const zarno::game::TSpellInfo& Spell)
{
    QStringList Parts { zarno::shared::formatShortMinutesSecondsFromMilliseconds(Spell.cooldown) };
    if (Spell.primaryGroup != 0) {
        Parts.append(zarno::shared::formatShortMinutesSecondsFromMilliseconds(Spell.cooldownPrimaryGroup));
    }
    if (Spell.secondaryGroup != 0) {
        Parts.append(zarno::shared::formatShortMinutesSecondsFromMilliseconds(Spell.cooldownSecondaryGroup));
    }
    return Parts.join(QStringLiteral(" / "));
}

// Any value other than the two known kinds gives an empty text.
QString spellListType(qint32 SpellType)
{
    if (SpellType == zarno::game::TSpellInfo::INSTANT) {
        return qtTrId("spelllist_spell_type_instant");
    }
    if (SpellType == zarno::game::TSpellInfo::RUNE) {
        return qtTrId("spelllist_spell_type_rune");
    }
    return QString();
}

} // namespace

// A null storage is accepted: the model then has no rows and connects to nothing.
TSpellListDataModel::TSpellListDataModel(zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : m_pSpellInfoStorage(pSpellInfoStorage)
{
    if (m_pSpellInfoStorage) {
        connect(m_pSpellInfoStorage, &zarno::game::TSpellInfoStorage::spellModificationsApplied, this,
            &TSpellListDataModel::onSpellDataModificationsApplied);
    }
}

TSpellListDataModel::~TSpellListDataModel() = default;

int TSpellListDataModel::rowCount(const QModelIndex& Parent) const
{
    // A valid parent would ask for the children of a row, and a flat list has none.
    if (Parent.isValid() || !m_pSpellInfoStorage) {
        return 0;
    }
    return m_pSpellInfoStorage->spellCount();
}

QVariant TSpellListDataModel::data(const QModelIndex& Index, int Role) const
{
    // rowCount() is 0 without a storage, so this test also protects the dereference below.
    if (!Index.isValid() || Index.parent().isValid() || Index.column() != 0 || Index.row() >= rowCount()) {
        return {};
    }
    // The storage is walked from its start, so reaching row 5 takes five steps and the cost of a
    // read grows with the row number. Row numbers are valid only as long as the storage keeps its
    // order.
    auto Position = m_pSpellInfoStorage->begin();
    for (int Row = 0; Row < Index.row(); ++Row) {
        ++Position;
    }
    return spellRoleValue(*Position, Role);
}

// These names are also the keys that the sort proxy's getDataWithRoleName looks up, so renaming
// one changes what its callers must pass. Note the all-lowercase "damagetype".
QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    return {
        { EnumIdRole, "enumId" },
        { NameRole, "name" },
        { FormulaRawRole, "formulaRaw" },
        { ParameterHintsRole, "parameterHints" },
        { GroupsRole, "groups" },
        { GroupPrimaryRole, "groupPrimary" },
        { GroupSecondaryRole, "groupSecondary" },
        { IconUrlRole, "iconUrl" },
        { IconIndexRole, "iconIndex" },
        { GoldPriceRole, "goldPrice" },
        { TypeRole, "type" },
        { DamageTypeRole, "damagetype" },
        { MinimumCasterLevelRole, "minimumCasterLevel" },
        { PremiumOnlyRole, "premiumOnly" },
        { AllowedVocationsRole, "allowedVocations" },
        { ManaCostRole, "manaCost" },
        { SoulPointsCostRole, "soulPointsCost" },
        { CooldownsRole, "cooldowns" },
        { CooldownRole, "cooldown" },
        { CooldownPrimaryGroupRole, "cooldownPrimaryGroup" },
        { CooldownSecondaryGroupRole, "cooldownSecondaryGroup" },
        { CastPossibleRole, "castPossible" },
    };
}

void TSpellListDataModel::onSpellDataModificationsApplied()
{
    // Without rows the last index would be row -1, which is invalid, so an empty model stays
    // silent. The signal covers changed values only and does not announce added or removed rows.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), { CooldownRole, ManaCostRole });
    }
}

QVariant TSpellListDataModel::spellRoleValue(const zarno::game::TSpellInfo& Spell, int Role)
{
    using zarno::shared::formatShortMinutesSecondsFromMilliseconds;
    switch (Role) {
    case EnumIdRole:
        return static_cast<uint>(Spell.enumId);
    case NameRole:
        return Spell.name();
    case FormulaRawRole:
        return Spell.formulaRaw;
    case ParameterHintsRole:
        return Spell.parameterHints;
    case GroupsRole:
        return spellListGroups(Spell);
    case GroupPrimaryRole:
        // The number is passed on even when it is 0, unlike in spellListGroups, which leaves such
        // a group out.
        return zarno::shared::spellGroupDisplayName(Spell.primaryGroup);
    case GroupSecondaryRole:
        return zarno::shared::spellGroupDisplayName(Spell.secondaryGroup);
    case IconUrlRole:
        return zarno::shared::spellIconUrl(Spell.iconIndex);
    case IconIndexRole:
        return static_cast<int>(Spell.iconIndex);
    case GoldPriceRole:
        return static_cast<uint>(Spell.goldPrice);
    case TypeRole:
        return spellListType(Spell.spellType);
    case DamageTypeRole:
        // The damage type is optional and is dereferenced only when present; otherwise a label for
        // "none" is shown.
        return Spell.damageType ? zarno::game::damageTypeName(*Spell.damageType)
                                : qtTrId("spelllist_label_damage_type_none");
    case MinimumCasterLevelRole:
        return static_cast<int>(Spell.minimumLevel);
    case PremiumOnlyRole:
        return qtTrId(Spell.premiumOnly ? "yes" : "no");
    case AllowedVocationsRole:
        return spellListVocations(Spell);
    case ManaCostRole:
        // Negative costs are raised to 0 before the conversion to unsigned, where -1 would turn
        // into 4294967295.
        return static_cast<uint>(std::max<qint32>(Spell.manaCost, 0));
    case SoulPointsCostRole:
        return static_cast<int>(Spell.soulPointsCost);
    case CooldownsRole:
        return spellListCooldowns(Spell);
    case CooldownRole:
        return formatShortMinutesSecondsFromMilliseconds(Spell.cooldown);
    case CooldownPrimaryGroupRole:
        return formatShortMinutesSecondsFromMilliseconds(Spell.cooldownPrimaryGroup);
    case CooldownSecondaryGroupRole:
        return formatShortMinutesSecondsFromMilliseconds(Spell.cooldownSecondaryGroup);
    case CastPossibleRole:
        // A constant, because the model knows nothing about the player. The sort proxy catches
        // this role in its own data() and works out the real answer.
        return true;
    default:
        // Roles outside the list, including Qt's built-in display role, give an invalid QVariant.
        return {};
    }
}

} // namespace zarno::gamewindow
