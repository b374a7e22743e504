/*
 * Puts the wheel's large, medium and small perks and the gems' bonus stats into translated text.
 * Fixed tables, indexed by the numeric value of the perk enums, give text ids and number formats,
 * so table order and enum order have to agree. Names and descriptions are assembled from
 * translations, cooldowns come from the static spell table, and current effects are counted on a
 * wheel. Numbers meet in formatPerkEffectValue, where the chosen format fixes the unit of the
 * integer handed in. Unknown perks, levels or spells mostly end in the shared unknown text instead
 * of an error.
 */
#include "skillwheel/texts/PerkTexts.h"

#include "player/tables/DamageTypeNames.h"
#include "player/tables/StaticSpellTables.h"
#include "shared/text/NumberSearchTexts.h"
#include "shared/text/DisplayNames.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/NumberFormatting.h"
#include "skillwheel/rules/GemModifiers.h"
#include "skillwheel/rules/TGridConfiguration.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <QCoreApplication>
#include <QLatin1String>

#include <iterator>
#include <optional>
#include <stdexcept>

namespace zarno::skillwheel {

namespace {

// Client damage types as damageTypeName numbers them.
constexpr int DAMAGE_PHYSICAL = 0;
constexpr int DAMAGE_FIRE = 1;
constexpr int DAMAGE_EARTH = 2;
constexpr int DAMAGE_ENERGY = 3;
constexpr int DAMAGE_ICE = 4;
constexpr int DAMAGE_HOLY = 5;
constexpr int DAMAGE_DEATH = 6;
// Stands at index 8 of RESISTANCE_DAMAGE_TYPES in bonusStatName, the number the wheel uses for
// life drain.
constexpr int DAMAGE_LIFE_LEECH = 9;
constexpr int DAMAGE_MANA_DRAIN = 10;

// Size of both large perk tables and the bound of their lookups. With fewer entries than this, the
// rest would be null pointers that pass the range check.
constexpr int LARGE_PERK_COUNT = 13;
// Number of rows in MEDIUM_PERK_ROWS. The last four, 37 to 40, are the vessels that getVesselLevel
// counts.
constexpr int MEDIUM_PERK_COUNT = 41;
// The distance-fighting skill spell names its skill in the skill-increase augmentation.
constexpr int SKILL_INCREASE_DISTANCE_SPELL = 135;

QString perkTextUnknown()
{
    return qtTrId("dummy_unknown");
}

// clang-format off
const char* const LARGE_PERK_NAME_IDS[LARGE_PERK_COUNT] = {
    QT_TRID_NOOP("perk_name_GiftOfLife"), QT_TRID_NOOP("perk_name_ExecutionersThrow"),
    QT_TRID_NOOP("perk_name_CombatMastery"), QT_TRID_NOOP("perk_name_AvatarOfSteel"),
    QT_TRID_NOOP("perk_name_DivineGrenade"), QT_TRID_NOOP("perk_name_DivineEmpowerment"),
    QT_TRID_NOOP("perk_name_AvatarOfLight"), QT_TRID_NOOP("perk_name_BeamMastery"),
    QT_TRID_NOOP("perk_name_DrainBody"), QT_TRID_NOOP("perk_name_AvatarOfStorm"),
    QT_TRID_NOOP("perk_name_TwinBursts"), QT_TRID_NOOP("perk_name_BlessingOfTheGrove"),
    QT_TRID_NOOP("perk_name_AvatarOfNature"),
};

// The four avatars share one short description.
const char* const LARGE_PERK_SHORT_DESCRIPTION_IDS[LARGE_PERK_COUNT] = {
    QT_TRID_NOOP("perk_description_short_GiftOfLife"), QT_TRID_NOOP("perk_description_short_ExecutionersThrow"),
    QT_TRID_NOOP("perk_description_short_CombatMastery"), QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
    QT_TRID_NOOP("perk_description_short_DivineGrenade"), QT_TRID_NOOP("perk_description_short_DivineEmpowerment"),
    QT_TRID_NOOP("perk_description_short_AvatarOfVocation"), QT_TRID_NOOP("perk_description_short_BeamMastery"),
    QT_TRID_NOOP("perk_description_short_DrainBody"), QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
    QT_TRID_NOOP("perk_description_short_TwinBursts"), QT_TRID_NOOP("perk_description_short_BlessingOfTheGrove"),
    QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
};

// What each medium perk is called, how its value is written and how it is described. A spell augmentation names
// the text of its spell; a description is the text filled in turn with the listed integers.
struct TMediumPerkRow
{
    // Null for the resistances in rows 0 to 4, whose names are built from their damage types, so
    // mediumPerkName has to deal with those before it uses this id.
    const char* nameId;
    // Decides the unit mediumPerkEffectValue has to deliver: whole percent for the resistances,
    // ten-thousandths for the two leeches, a plain count for skills and Roman numerals.
    EPerkEffectFormat format;
    // When true, the name gets the augmentation prefixes and the description comes from the perk's
    // effect definitions instead of descriptionId.
    bool augmentation;
    // Null means that there is no fixed description: an augmentation builds its own, and other
    // perks return an empty list.
    const char* descriptionId;
    // The order counts, since each value fills the lowest-numbered placeholder still left in the
    // text.
    std::vector<int> descriptionValues;
};

// The row number is the value of EMediumPerkType. A row added, removed or moved without the same
// change to the enum would give the perks behind it the wrong name and format.
const TMediumPerkRow MEDIUM_PERK_ROWS[MEDIUM_PERK_COUNT] = {
    { nullptr, EPerkEffectFormat::PercentFromInteger, false, nullptr, {} },
    { nullptr, EPerkEffectFormat::PercentFromInteger, false, nullptr, {} },
    { nullptr, EPerkEffectFormat::PercentFromInteger, false, nullptr, {} },
    { nullptr, EPerkEffectFormat::PercentFromInteger, false, nullptr, {} },
    { nullptr, EPerkEffectFormat::PercentFromInteger, false, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ManaLeech"), EPerkEffectFormat::PercentFromTenThousandths, false, nullptr, {} },
    { QT_TRID_NOOP("perk_name_LifeLeech"), EPerkEffectFormat::PercentFromTenThousandths, false, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusAxeClubSword"), EPerkEffectFormat::SignedCount, false,
        QT_TRID_NOOP("perk_description_SkillBonusAxeClubSword"), {} },
    { QT_TRID_NOOP("perk_name_BattleInstinct"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_BattleInstinct"), { 6, 1, 5, 8 } },
    { QT_TRID_NOOP("perk_name_BattleHealing"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_BattleHealing"), { 60, 30 } },
    { QT_TRID_NOOP("spell_name_exori_gran"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_ico"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_min"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_mas"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exeta_amp_res"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusDistance"), EPerkEffectFormat::SignedCount, false, nullptr, {} },
    { QT_TRID_NOOP("perk_name_BallisticMastery"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_BallisticMastery"), { 10, 2 } },
    { QT_TRID_NOOP("perk_name_PositionalTactics"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_PositionalTactics"), { 3, 3, 3 } },
    { QT_TRID_NOOP("spell_name_exevo_mas_san"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_utamo_tempo_san"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exana_amp_res"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_gran_con"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_utito_tempo_san"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("perk_name_FocusMastery"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_FocusMastery"), { 35, 12 } },
    { QT_TRID_NOOP("spell_name_exevo_gran_flam_hur"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_vis_hur"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_kor"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("perk_name_AugFocusSpells"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("perk_name_HealingLink"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_HealingLink"), { 10 } },
    { QT_TRID_NOOP("spell_name_exura_sio"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_tera_hur"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_gran_frigo_hur"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_mas_res"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_sio"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusMagic"), EPerkEffectFormat::SignedCount, false, nullptr, {} },
    { QT_TRID_NOOP("perk_name_RunicMastery"), EPerkEffectFormat::None, false,
        QT_TRID_NOOP("perk_description_RunicMastery"), { 25, 10, 20 } },
    { QT_TRID_NOOP("spell_name_utamo_vita"), EPerkEffectFormat::RomanNumeral, true, nullptr, {} },
    { QT_TRID_NOOP("skill_wheel_domain_name_topleft"), EPerkEffectFormat::RomanNumeral, false,
        QT_TRID_NOOP("perk_description_VesselResonance"), {} },
    { QT_TRID_NOOP("skill_wheel_domain_name_topright"), EPerkEffectFormat::RomanNumeral, false,
        QT_TRID_NOOP("perk_description_VesselResonance"), {} },
    { QT_TRID_NOOP("skill_wheel_domain_name_bottomleft"), EPerkEffectFormat::RomanNumeral, false,
        QT_TRID_NOOP("perk_description_VesselResonance"), {} },
    { QT_TRID_NOOP("skill_wheel_domain_name_bottomright"), EPerkEffectFormat::RomanNumeral, false,
        QT_TRID_NOOP("perk_description_VesselResonance"), {} },
};
// clang-format on

const TMediumPerkRow* mediumPerkRow(EMediumPerkType Perk)
{
    // The only way to a row. Null stands for a value outside the table, and callers have to test
    // for it. The pointer stays valid, as the table is constant.
    const int Index = static_cast<int>(Perk);
    return Index >= 0 && Index < MEDIUM_PERK_COUNT ? &MEDIUM_PERK_ROWS[Index] : nullptr;
}

bool isVesselResonance(EMediumPerkType Perk)
{
    // Relies on the four vessel perks standing next to each other in the enum, from top left to
    // bottom right.
    return Perk >= EMediumPerkType::VesselResonanceTopLeft && Perk <= EMediumPerkType::VesselResonanceBottomRight;
}

QString percentBonusFormat()
{
    return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format");
}

QString percentOf(int Value)
{
    return QString::number(Value) + QLatin1Char('%');
}

QString twoDecimalPercentOf(double Percent)
{
    // formatPercentage takes a fraction and adds no sign of its own, so 3 percent is passed as
    // 0.03 and the sign is appended here.
    return zarno::shared::formatPercentage(Percent / 100.0, 2) + QLatin1Char('%');
}

// All three level values are shown together and Level only selects the one in white. The two
// helpers below turn numbers into text and end here.
QString perkLevelValues(const QString& First, const QString& Second, const QString& Third, int Level)
{
    return formatLargePerkEffectValuesHighlighted(First, Second, Third, Level);
}

QString perkLevelIntegers(qint64 First, qint64 Second, qint64 Third, int Level)
{
    return perkLevelValues(QString::number(First), QString::number(Second), QString::number(Third), Level);
}

QString perkLevelPercents(int First, int Second, int Third, int Level)
{
    return perkLevelValues(percentOf(First), percentOf(Second), percentOf(Third), Level);
}

// The first cooldown of a spell in milliseconds; nothing when the static table lacks the spell.
std::optional<qint64> largePerkSpellCooldown(int Spell)
{
    const auto Info = zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell));
    if (!Info) {
        return std::nullopt;
    }
    return Info->cooldown;
}

// A description whose last values count down a spell's cooldown in seconds by Step per level.
QString cooldownSeconds(int Spell, int Step, int Level)
{
    const auto Cooldown = largePerkSpellCooldown(Spell);
    // An empty string tells the caller that the spell is missing, so it can replace the whole
    // description instead of showing one with a gap.
    if (!Cooldown) {
        return QString();
    }
    // The table holds milliseconds and the division drops a remainder below one second. A cooldown
    // of 30000 with a Step of 4 reads 30, 26 and 22 for levels 1 to 3.
    const qint64 Seconds = *Cooldown / 1000;
    return perkLevelIntegers(Seconds, Seconds - Step, Seconds - 2 * Step, Level);
}

// ResistanceHolyDeath yields two names with the translated connecting word between them; the other
// resistances yield one name and no connecting word.
QString joinedDamageTypeNames(EMediumPerkType Perk)
{
    QStringList Names;
    for (const int DamageType : damageTypesOfResistancePerk(Perk)) {
        Names << zarno::game::damageTypeName(DamageType);
    }
    return Names.join(qtTrId("connecting_and"));
}

// Lets augmentationEffectTexts leave out an effect that would otherwise read as the unknown text.
bool isSpellKnown(int Spell)
{
    return zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell)).has_value();
}

} // namespace

// Level is the index into the list, so 0 to 3 have a name and anything else gets the unknown text.
QString perkLevelName(int Level)
{
    static const char* const IDS[] = {
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_0"),
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_1"),
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_2"),
        QT_TRID_NOOP("skill_wheel_dialog_perk_level_3"),
    };
    if (Level < 0 || Level >= static_cast<int>(std::size(IDS))) {
        return perkTextUnknown();
    }
    return qtTrId(IDS[Level]);
}

QString largePerkName(ELargePerkType Perk)
{
    const int Index = static_cast<int>(Perk);
    return Index >= 0 && Index < LARGE_PERK_COUNT ? qtTrId(LARGE_PERK_NAME_IDS[Index]) : perkTextUnknown();
}

// Differs from largePerkDescription in needing neither a level nor the spell table.
QString largePerkShortDescription(ELargePerkType Perk)
{
    const int Index = static_cast<int>(Perk);
    return Index >= 0 && Index < LARGE_PERK_COUNT ? qtTrId(LARGE_PERK_SHORT_DESCRIPTION_IDS[Index])
                                                  : perkTextUnknown();
}

// Level does not change which numbers appear, only which of the three is highlighted; level 0
// highlights none. The perks with a spell cooldown need their spell in the static table and fall
// back to the unknown text without it. The order of the arguments follows the placeholder numbers
// of each text.
QString largePerkDescription(ELargePerkType Perk, int Level)
{
    const int L = Level;
    switch (Perk) {
    case ELargePerkType::GiftOfLife:
        // The percentages rise with the level while the times fall, and the 60 between them is the
        // same at all levels, so it is not highlighted.
        return qtTrId("perk_description_GiftOfLife")
            .arg(perkLevelPercents(20, 25, 30, L), QStringLiteral("60"),
                perkLevelValues(zarno::shared::formatShortHoursOrMinutes(1800),
                    zarno::shared::formatShortHoursOrMinutes(1200), zarno::shared::formatShortHoursOrMinutes(600), L));
    case ELargePerkType::ExecutionersThrow: {
        // Fetched first, because without the spell no description is given at all.
        const QString Cooldowns = cooldownSeconds(261, 4, L);
        if (Cooldowns.isEmpty()) {
            return perkTextUnknown();
        }
        return qtTrId("perk_description_ExecutionersThrow")
            .arg(perkLevelIntegers(2, 3, 4, L), perkLevelPercents(100, 125, 150, L), QStringLiteral("30"), Cooldowns);
    }
    case ELargePerkType::CombatMastery:
        return qtTrId("perk_description_CombatMastery")
            .arg(perkLevelIntegers(10, 20, 30, L), perkLevelPercents(4, 8, 12, L));
    case ELargePerkType::DivineGrenade: {
        const QString Cooldowns = cooldownSeconds(258, 6, L);
        return Cooldowns.isEmpty() ? perkTextUnknown() : qtTrId("perk_description_DivineGrenade").arg(Cooldowns);
    }
    case ELargePerkType::DivineEmpowerment: {
        const QString Cooldowns = cooldownSeconds(268, 4, L);
        if (Cooldowns.isEmpty()) {
            return perkTextUnknown();
        }
        return qtTrId("perk_description_DivineEmpowerment").arg(Cooldowns, perkLevelPercents(8, 10, 12, L));
    }
    case ELargePerkType::BeamMastery: {
        const QString Cooldowns = cooldownSeconds(260, 2, L);
        if (Cooldowns.isEmpty()) {
            return perkTextUnknown();
        }
        return qtTrId("perk_description_BeamMastery")
            .arg(Cooldowns, QStringLiteral("1"), QStringLiteral("3"), perkLevelPercents(10, 12, 14, L),
                perkLevelPercents(30, 36, 42, L));
    }
    case ELargePerkType::DrainBody:
        // These percentages keep two decimals, unlike the whole numbers that perkLevelPercents
        // writes for the other perks.
        return qtTrId("perk_description_DrainBody")
            .arg(perkLevelValues(twoDecimalPercentOf(1), twoDecimalPercentOf(2), twoDecimalPercentOf(3), L),
                perkLevelValues(twoDecimalPercentOf(3), twoDecimalPercentOf(4), twoDecimalPercentOf(5), L));
    case ELargePerkType::TwinBursts: {
        const QString Cooldowns = cooldownSeconds(262, 4, L);
        if (Cooldowns.isEmpty()) {
            return perkTextUnknown();
        }
        return qtTrId("perk_description_TwinBursts")
            .arg(perkLevelPercents(20, 40, 60, L), QStringLiteral("60"), Cooldowns);
    }
    case ELargePerkType::BlessingOfTheGrove:
        return qtTrId("perk_description_BlessingOfTheGrove")
            .arg(perkLevelPercents(6, 9, 12, L), perkLevelPercents(12, 18, 24, L));
    // The four avatars share one text and one cooldown, that of a single spell, so they differ in
    // name but not in description.
    case ELargePerkType::AvatarOfSteel:
    case ELargePerkType::AvatarOfLight:
    case ELargePerkType::AvatarOfStorm:
    case ELargePerkType::AvatarOfNature: {
        const auto Cooldown = largePerkSpellCooldown(264);
        if (!Cooldown) {
            return perkTextUnknown();
        }
        // Milliseconds become whole minutes here, not seconds, and each level takes off 30. A
        // cooldown of 7200000 would read 120, 90 and 60.
        const qint64 Minutes = *Cooldown / 60000;
        // Two placeholders get the same list of 5, 10 and 15 percent, so both have to be changed
        // if the two effects are ever to differ.
        return qtTrId("perk_description_AvatarOfVocation")
            .arg(QStringLiteral("15"), perkLevelPercents(5, 10, 15, L), perkLevelPercents(5, 10, 15, L),
                perkLevelIntegers(Minutes, Minutes - 30, Minutes - 60, L));
    }
    }
    // Reached only by a value that is none of the enumerators handled above.
    return perkTextUnknown();
}

// Colour marks the value of the current level and the other two are dimmed. A level outside 1 to 3
// leaves all three dimmed.
QString formatLargePerkEffectValues(
    const QString& First, const QString& Second, const QString& Third, int Level, const QColor& Colour)
{
    const QColor Dimmed(0x3F, 0x3F, 0x3F);
    // name() gives the colour as text in the form #rrggbb, so the dimmed one reads #3f3f3f and can
    // be put straight into the translated format.
    const auto colourOfLevel = [&](int ValueLevel) { return (Level == ValueLevel ? Colour : Dimmed).name(); };
    // Values and colours alternate, each value followed by its own colour, and the placeholders of
    // the format are numbered that way.
    return qtTrId("skill_wheel_dialog_large_perk_effect_values_format")
        .arg(First, colourOfLevel(1), Second, colourOfLevel(2), Third, colourOfLevel(3));
}

QString formatLargePerkEffectValuesHighlighted(
    const QString& First, const QString& Second, const QString& Third, int Level)
{
    return formatLargePerkEffectValues(First, Second, Third, Level, QColor(Qt::white));
}

QString unlockLargePerkInfo()
{
    // Translated on the first call and then kept as long as the program runs, so the translation
    // has to be loaded before that call. The three chained calls fill the placeholders from the
    // lowest number up with the points of stages 1, 2 and 3.
    static const QString Text = qtTrId("skill_wheel_dialog_unlock_large_perk_info").arg(250).arg(500).arg(1000)
        + QStringLiteral("<br><br>") + unlockLargePerkExtraDamageHealingInfo();
    return Text;
}

QString unlockLargePerkExtraDamageHealingInfo()
{
    // The numbers repeat BonusPerStage in TSkillWheel::getDamageAndHealingBonus and have to change
    // together with it. This text too is kept from the first call on.
    static const QString Text =
        qtTrId("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info").arg(4).arg(9).arg(20);
    return Text;
}

QString smallPerkName(ESmallPerkType Perk)
{
    switch (Perk) {
    case ESmallPerkType::HitPoints:
        return qtTrId("hit_points");
    case ESmallPerkType::Mana:
        return qtTrId("mana");
    case ESmallPerkType::Capacity:
        return qtTrId("capacity");
    case ESmallPerkType::Mitigation:
        // Mitigation carries a long and a short name in one string, split by the unit separator;
        // the other small perks have a single name.
        return zarno::shared::joinWithUnitSeparator(
            { qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short") });
    // The combined perk has no name of its own and falls through to the unknown text, although
    // smallPerkEffectText can describe it.
    case ESmallPerkType::HealthAndMana:
        break;
    }
    return perkTextUnknown();
}

QString smallPerkEffectText(ESmallPerkType Perk, int Points, int Vocation)
{
    // The plus sign is fixed text, so the helper is meant for values that are not negative.
    const auto plusGrouped = [](int Value, const char* NameId) {
        return QStringLiteral("+%1 %2").arg(zarno::gamewindow::formatGroupedI32(Value), qtTrId(NameId));
    };
    switch (Perk) {
    case ESmallPerkType::HitPoints:
        return plusGrouped(::skillwheel::smallPerkHitPoints(Vocation, Points), "hit_points");
    case ESmallPerkType::Mana:
        return plusGrouped(::skillwheel::smallPerkMana(Vocation, Points), "mana");
    case ESmallPerkType::Capacity:
        return plusGrouped(::skillwheel::smallPerkCapacity(Vocation, Points), "capacity");
    // Both halves get the full number of points, not a share each, and stand on separate lines.
    case ESmallPerkType::HealthAndMana:
        return QStringLiteral("%1<br>%2")
            .arg(smallPerkEffectText(ESmallPerkType::HitPoints, Points, Vocation),
                smallPerkEffectText(ESmallPerkType::Mana, Points, Vocation));
    case ESmallPerkType::Mitigation: {
        // Single precision, as the server computes the multiplier.
        const float Percent = static_cast<float>(Points) * 0.03f;
        // Each point is worth 0.03 percent, so 100 points make 3 percent, which goes to the
        // formatter as the fraction 0.03. The vocation plays no part here.
        return QStringLiteral("%1% %2").arg(
            zarno::shared::formatPercentage(Percent / 100.0, 2), qtTrId("mitigation_multiplier"));
    }
    }
    return perkTextUnknown();
}

QString smallPerkTileInfo(ESmallPerkType Perk, int Vocation)
{
    QStringList Lines;
    if (Perk == ESmallPerkType::Mitigation) {
        // The empty string after the explanation becomes a blank line once the parts are joined
        // with line breaks.
        Lines << qtTrId("skill_wheel_dialog_mitigation_perk_info") << QString();
    }
    // The effect of exactly one point is shown, whatever the tile holds.
    Lines << qtTrId("skill_wheel_dialog_small_perk_per_point") << smallPerkEffectText(Perk, 1, Vocation);
    return Lines.join(QStringLiteral("<br>"));
}

// The order of the checks matters: the resistances have no name id, and the vessels need their
// domain name wrapped, so both have to be caught before the plain lookup at the end.
QString mediumPerkName(EMediumPerkType Perk)
{
    const TMediumPerkRow* Row = mediumPerkRow(Perk);
    if (!Row) {
        return perkTextUnknown();
    }
    // Works because the resistances are the first enumerators and ResistanceHolyDeath is the last
    // of them. Negative values were already turned away with the missing row.
    if (Perk <= EMediumPerkType::ResistanceHolyDeath) {
        return qtTrId("resistance_for_damge_type").arg(joinedDamageTypeNames(Perk));
    }
    if (Row->augmentation) {
        return augmentationPerkName(Row->nameId);
    }
    if (isVesselResonance(Perk)) {
        return vesselResonancePerkName(qtTrId(Row->nameId));
    }
    return qtTrId(Row->nameId);
}

EPerkEffectFormat mediumPerkEffectFormat(EMediumPerkType Perk)
{
    const TMediumPerkRow* Row = mediumPerkRow(Perk);
    // An unknown perk gets the format None, which later gives an empty text instead of the unknown
    // text.
    return Row ? Row->format : EPerkEffectFormat::None;
}

// The result is in the unit of the perk's table format. Three full mana leech tiles give 75
// ten-thousandths, which is 0.75 percent; three fire resistance tiles give 6, meant as whole
// percent.
int mediumPerkEffectValue(EMediumPerkType Perk, int FullTiles)
{
    switch (Perk) {
    case EMediumPerkType::ResistanceFire:
    case EMediumPerkType::ResistanceEnergy:
    case EMediumPerkType::ResistanceIce:
    case EMediumPerkType::ResistanceEarth:
        return 2 * FullTiles;
    case EMediumPerkType::ResistanceHolyDeath:
        // This perk raises two resistances, which one number cannot express, so callers have to
        // sort it out beforehand.
        throw std::invalid_argument("EMediumPerkType::ResistanceHolyDeath does not have a single effect.");
    case EMediumPerkType::ManaLeech:
        return 25 * FullTiles;
    case EMediumPerkType::LifeLeech:
        return 75 * FullTiles;
    default:
        // For skills, augmentations and vessels the number of full tiles is itself the value,
        // shown as a count or a Roman numeral.
        return FullTiles;
    }
}

QString mediumPerkEffectText(EMediumPerkType Perk, const ::skillwheel::TSkillWheel& Wheel)
{
    // Has to come before the value is computed, since mediumPerkEffectValue throws for this perk.
    if (Perk == EMediumPerkType::ResistanceHolyDeath) {
        return perkTextUnknown();
    }
    // The enum value doubles as the perk number of the grid configuration. Only full tiles count,
    // and only those that carry the perk for the wheel's vocation.
    const int FullTiles = Wheel.countFullTilesWithMediumPerk(static_cast<int32_t>(Perk));
    return formatPerkEffectValue(mediumPerkEffectFormat(Perk), mediumPerkEffectValue(Perk, FullTiles));
}

// Describes what one full tile gives, independent of any wheel. The numbers repeat the factors of
// mediumPerkEffectValue: 2 percent, 25 and 75 ten-thousandths, and 1 for skills.
QString mediumPerkNameWithEffect(EMediumPerkType Perk)
{
    QString Effect;
    switch (Perk) {
    case EMediumPerkType::ResistanceFire:
    case EMediumPerkType::ResistanceEnergy:
    case EMediumPerkType::ResistanceIce:
    case EMediumPerkType::ResistanceEarth:
        Effect = percentBonusFormat().arg(2);
        break;
    case EMediumPerkType::ResistanceHolyDeath:
        // Two effects of 1 percent each, on two lines with their own names, so this case returns
        // at once instead of filling Effect.
        return QStringLiteral("%1 %2<br>%3 %4")
            .arg(percentBonusFormat().arg(1), qtTrId("perk_split_name_ResistanceHolyDeath_holy"),
                percentBonusFormat().arg(1), qtTrId("perk_split_name_ResistanceHolyDeath_death"));
    case EMediumPerkType::ManaLeech:
        Effect = percentBonusFormat().arg(zarno::shared::formatPercentage(0.0025, 2));
        break;
    case EMediumPerkType::LifeLeech:
        Effect = percentBonusFormat().arg(zarno::shared::formatPercentage(0.0075, 2));
        break;
    case EMediumPerkType::SkillBonusAxeClubSword:
    case EMediumPerkType::SkillBonusDistance:
    case EMediumPerkType::SkillBonusMagic:
        Effect = QStringLiteral("+1");
        break;
    default:
        break;
    }
    const QString Name = mediumPerkName(Perk);
    // Perks without a fixed effect per tile, such as augmentations and vessels, show their name
    // alone.
    return Effect.isEmpty() ? Name : QStringLiteral("%1 %2").arg(Effect, Name);
}

// The length of the list carries meaning: two entries for the two stages of an augmentation, one
// for a fixed description, none for a perk without a description. An unknown perk gives one entry
// with the unknown text.
QStringList mediumPerkDescription(EMediumPerkType Perk)
{
    const TMediumPerkRow* Row = mediumPerkRow(Perk);
    if (!Row) {
        return { perkTextUnknown() };
    }
    if (!Row->augmentation) {
        if (!Row->descriptionId) {
            return {};
        }
        QString Line = qtTrId(Row->descriptionId);
        for (const int Value : Row->descriptionValues) {
            // Each call fills the lowest placeholder left. With the values 60 and 30, the first
            // call writes 60 into %1 and the second writes 30 into %2.
            Line = Line.arg(Value);
        }
        return { Line };
    }
    QString Prefix;
    QString FirstSuffix;
    QString SecondSuffix;
    // Three augmentations have sentences that their effect definitions do not supply. The blanks
    // belong to the prefix and suffix, so the other perks get no stray space.
    if (Perk == EMediumPerkType::AugSharpshooter) {
        Prefix = qtTrId("perk_description_AugSharpshooter_level1_special_long") + QLatin1Char(' ');
    } else if (Perk == EMediumPerkType::AugFocusSpells) {
        FirstSuffix = QLatin1Char(' ') + qtTrId("perk_description_AugFocusSpells_special");
        SecondSuffix = FirstSuffix;
    } else if (Perk == EMediumPerkType::AugSwiftFoot) {
        FirstSuffix = qtTrId("perk_description_AugSwiftFoot_level1_special_long");
        SecondSuffix = qtTrId("perk_description_AugSwiftFoot_level2_special_long");
    }
    const TAugmentationEffectTexts Effects = augmentationEffectTexts(Perk);
    const QString Separator = QStringLiteral("; ");
    // Two entries come back even when a stage has no effects; that entry then holds only its
    // prefix and suffix and may be empty.
    return { Prefix + Effects[0].join(Separator) + FirstSuffix, Effects[1].join(Separator) + SecondSuffix };
}

// SpellTextId is a translation id, not finished text. The long and the short form come back in one
// string, in the same layout augmentationName uses for gems.
QString augmentationPerkName(const char* SpellTextId)
{
    const QString Spell = qtTrId(SpellTextId);
    return zarno::shared::joinWithUnitSeparator({ qtTrId("perk_name_prefix_augmentation").arg(Spell),
        qtTrId("perk_name_prefix_augmentation_short").arg(Spell) });
}

QString vesselResonancePerkName(const QString& DomainName)
{
    return zarno::shared::joinWithUnitSeparator({ qtTrId("perk_name_VesselResonance").arg(DomainName),
        qtTrId("perk_name_VesselResonance_short").arg(DomainName) });
}

// Works in two passes: the first picks one spell and value per effect for both stages, the second
// words them. A perk without a definition gives two empty lists.
TAugmentationEffectTexts augmentationEffectTexts(EMediumPerkType Perk)
{
    const auto Found = ::skillwheel::perkDefinitionMaps.find(static_cast<int32_t>(Perk));
    if (Found == ::skillwheel::perkDefinitionMaps.end()) {
        return {};
    }
    // Each effect speaks of its first (lowest) spell; an effect without spells says nothing.
    struct TFirstSpellEffect
    {
        int kind;
        int spell;
        int value;
    };
    std::array<std::vector<TFirstSpellEffect>, 2> Stages;
    const std::array<const std::vector<::skillwheel::TAugmentationEffect>*, 2> Definitions = {
        &Found->second.firstStage, &Found->second.secondStage
    };
    for (std::size_t Stage = 0; Stage < Stages.size(); ++Stage) {
        for (const auto& Effect : *Definitions[Stage]) {
            // This test has to stand before begin() is dereferenced below, and it also means that
            // an effect without spells is skipped whatever its kind.
            if (Effect.spellValues.empty()) {
                continue;
            }
            if (Effect.kind == 0) {
                // One effect of kind 0 with spells discards the texts of both stages, which is why
                // nothing is worded until all effects have been read.
                return {};
            }
            const auto& [Spell, Value] = *Effect.spellValues.begin();
            Stages[Stage].push_back({ Effect.kind, Spell, Value });
        }
    }
    TAugmentationEffectTexts Texts;
    for (std::size_t Stage = 0; Stage < Stages.size(); ++Stage) {
        for (const TFirstSpellEffect& Effect : Stages[Stage]) {
            if (!isSpellKnown(Effect.spell)) {
                // Ends this stage only: its earlier texts stay, its later effects are dropped, and
                // the next stage is still worked through.
                break;
            }
            Texts[Stage] << augmentationEffectDescription(Effect.spell, Effect.kind, Effect.value, false);
        }
    }
    return Texts;
}

// The spell has to be in the static table for every kind, even though only kind 7 reads its data.
// Several kinds name the effect without a number and ignore Value. Short changes only kind 16, and
// a kind without a case gives the unknown text.
QString augmentationEffectDescription(int Spell, int Kind, int Value, bool Short)
{
    const auto Info = zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell));
    if (!Info) {
        return perkTextUnknown();
    }
    switch (Kind) {
    case 1:
        return qtTrId("augmentation_description_mana_costs").arg(Value);
    case 2:
        return qtTrId("augmentation_description_mean_damage");
    case 3:
        return qtTrId("augmentation_description_mean_healing");
    case 4:
        return qtTrId("augmentation_description_duration");
    case 5:
        // Only a Value of exactly 1 takes the singular; 0 is worded as a plural.
        return (Value == 1 ? qtTrId("augmentation_description_chain_length_singular")
                           : qtTrId("augmentation_description_chain_length_plural"))
            .arg(Value);
    case 6:
        return qtTrId("augmentation_description_cooldown").arg(Value);
    case 7:
        // The spell's secondary group is named in the text, the one place where the entry found
        // above is used.
        return qtTrId("augmentation_description_secondary_group_cooldown")
            .arg(zarno::shared::spellGroupDisplayName(Info->secondaryGroup), QString::number(Value));
    case 8:
    case 11:
        return qtTrId("augmentation_description_affected_area");
    case 9:
        return qtTrId("augmentation_description_sap_strength");
    case 12:
        return qtTrId("augmentation_description_boosted_effect");
    case 13: {
        const QString Skill =
            Spell == SKILL_INCREASE_DISTANCE_SPELL ? qtTrId("distance_fighting").toLower() : QString();
        // Both arguments go in together, so an empty skill name still uses up the first
        // placeholder and the number lands in the second.
        return qtTrId("augmentation_description_skill_increase").arg(Skill, QString::number(Value));
    }
    case 14:
        return qtTrId("augmentation_description_life_leech").arg(Value);
    case 15:
        return qtTrId("augmentation_description_mana_leech").arg(Value);
    case 16:
        return (Short ? qtTrId("augmentation_description_critical_damage_short")
                      : qtTrId("augmentation_description_critical_damage"))
            .arg(Value);
    default:
        return perkTextUnknown();
    }
}

// The order is the order in which joinedDamageTypeNames lists the names. Perks that are no
// resistance give an empty list.
std::vector<int> damageTypesOfResistancePerk(EMediumPerkType Perk)
{
    switch (Perk) {
    case EMediumPerkType::ResistanceFire:
        return { DAMAGE_FIRE };
    case EMediumPerkType::ResistanceEnergy:
        return { DAMAGE_ENERGY };
    case EMediumPerkType::ResistanceIce:
        return { DAMAGE_ICE };
    case EMediumPerkType::ResistanceEarth:
        return { DAMAGE_EARTH };
    case EMediumPerkType::ResistanceHolyDeath:
        return { DAMAGE_HOLY, DAMAGE_DEATH };
    default:
        return {};
    }
}

QString formatPerkEffectValue(EPerkEffectFormat Format, int Value)
{
    // Turns ten-thousandths into a fraction, so 120 becomes 0.012. The formats for counts, whole
    // percent and Roman numerals use the integer itself.
    const double Fraction = Value * 0.0001;
    switch (Format) {
    case EPerkEffectFormat::None:
        return QString();
    case EPerkEffectFormat::SignedCount:
        return zarno::gamewindow::makeNumberSearchTextI32(Value, true);
    case EPerkEffectFormat::PercentFromInteger:
        // Value is already in percent here, so a resistance of 6 is written as 6.
        return percentBonusFormat().arg(Value);
    case EPerkEffectFormat::PercentFromTenThousandths:
        return percentBonusFormat().arg(zarno::shared::formatPercentage(Fraction, 2));
    case EPerkEffectFormat::SignedPercentFromTenThousandths:
        // The plus appears only above zero, so 0 stays without a sign. Multiplying by 100 leads
        // from the fraction to percent: 120 comes in as 0.012 and is written as 1.2.
        return QStringLiteral("%1%").arg((Fraction > 0 ? QStringLiteral("+") : QString())
            + zarno::shared::formatDecimalTrimmed(Fraction * 100));
    case EPerkEffectFormat::PercentFromTenThousandthsTwoDecimals:
        return QStringLiteral("%1%").arg(zarno::shared::formatPercentage(Fraction, 2));
    case EPerkEffectFormat::RomanNumeral:
        return zarno::shared::toRomanNumeral(Value);
    }
    return perkTextUnknown();
}

// Short matters only for mitigation, where it returns the long and the short name joined by the
// unit separator; without it the long name stands alone.
QString bonusStatName(EBonusStatType Stat, bool Short)
{
    // Sorted by the wheel's stat number, not by the client's damage number: stat 3 is fire, client
    // type 1.
    static const int RESISTANCE_DAMAGE_TYPES[] = { DAMAGE_PHYSICAL, DAMAGE_HOLY, DAMAGE_DEATH, DAMAGE_FIRE,
        DAMAGE_EARTH, DAMAGE_ICE, DAMAGE_ENERGY, DAMAGE_MANA_DRAIN, DAMAGE_LIFE_LEECH };
    const int Index = static_cast<int>(Stat);
    // The first nine stats are resistances and are named through their damage type, so the switch
    // below has to cover only the others.
    if (Index >= 0 && Index < static_cast<int>(std::size(RESISTANCE_DAMAGE_TYPES))) {
        return qtTrId("resistance_for_damge_type").arg(zarno::game::damageTypeName(RESISTANCE_DAMAGE_TYPES[Index]));
    }
    switch (Stat) {
    case EBonusStatType::Mitigation:
        return Short ? zarno::shared::joinWithUnitSeparator(
                           { qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short") })
                     : qtTrId("mitigation_multiplier");
    case EBonusStatType::HitPoints:
        return qtTrId("hit_points");
    case EBonusStatType::Mana:
        return qtTrId("mana");
    case EBonusStatType::Capacity:
        return qtTrId("capacity");
    default:
        return perkTextUnknown();
    }
}

// Value comes in percent for resistances and mitigation and as a plain amount for hit points, mana
// and capacity. The casts cut off whatever the integer cannot hold.
QString formatBonusStatValue(EBonusStatType Stat, double Value)
{
    const int Index = static_cast<int>(Stat);
    if (Index >= static_cast<int>(EBonusStatType::ResistancePhysical)
        && Index <= static_cast<int>(EBonusStatType::ResistanceLifeDrain)) {
        // Percent times 100 gives the ten-thousandths the format expects: 2.5 becomes 250 and is
        // written with a plus sign.
        return formatPerkEffectValue(EPerkEffectFormat::SignedPercentFromTenThousandths, static_cast<int>(Value * 100));
    }
    switch (Stat) {
    case EBonusStatType::Mitigation:
        // Same unit as the resistances, but written with two decimals and without a plus sign.
        return formatPerkEffectValue(
            EPerkEffectFormat::PercentFromTenThousandthsTwoDecimals, static_cast<int>(Value * 100));
    case EBonusStatType::HitPoints:
    case EBonusStatType::Mana:
    case EBonusStatType::Capacity:
        return formatPerkEffectValue(EPerkEffectFormat::SignedCount, static_cast<int>(Value));
    default:
        // A stat that is not known shows no value at all, while bonusStatName gives the unknown
        // text for it.
        return QString();
    }
}

// Stats other than mitigation give an empty string, which a caller can take as nothing to explain.
QString mitigationPerkInfo(EBonusStatType Stat)
{
    return Stat == EBonusStatType::Mitigation ? qtTrId("skill_wheel_dialog_mitigation_perk_info") : QString();
}

} // namespace zarno::skillwheel
