/*
 * Turns gem modifiers, vessel levels and the wheel's damage types into translated text. For
 * supreme modifiers the category chosen by the rules selects the wording: categories 0 to 3 are
 * generic percentages, 4 augments a spell and 5 strengthens a large perk. Numbers are formatted by
 * the perk texts, so gems and perks read alike. Entries that cannot be resolved, such as a spell
 * missing from the static table, get the shared unknown text.
 */
#include "skillwheel/texts/GemTexts.h"

#include "player/tables/DamageTypeNames.h"
#include "player/tables/StaticSpellTables.h"
#include "shared/text/NumberFormatting.h"
#include "skillwheel/texts/PerkTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

namespace zarno::skillwheel {

namespace {

// These two have to equal the results of supremeModCategory, since the switches below compare
// against them.
constexpr int CATEGORY_SPELL_AUGMENTATION = 4;
constexpr int CATEGORY_REVELATION_MASTERY = 5;
// A revelation mastery adds this many points to its large perk.
constexpr int REVELATION_MASTERY_BONUS = 150;

QString gemTextUnknown()
{
    return qtTrId("dummy_unknown");
}

// The large perk a revelation mastery strengthens, by name.
QString revelationMasteryPerkName(int SupremeModifier)
{
    const auto Perk = ::skillwheel::gems::revelationMasteryLargePerk(SupremeModifier);
    return Perk ? largePerkName(static_cast<ELargePerkType>(*Perk)) : gemTextUnknown();
}

// A row that is not defined never has its spell looked up and gets the unknown text, as does a
// spell the static table lacks. With the short form, both names come back in one string, split by
// the unit separator.
QString augmentationName(int SupremeModifier, bool WithShortForm)
{
    const ::skillwheel::TSupremeModifierRow& Row = ::skillwheel::supremeModifierTable.at(SupremeModifier);
    const auto Spell = Row.defined ? zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Row.spellId))
                                   : std::nullopt;
    if (!Spell) {
        return gemTextUnknown();
    }
    const QString ShortName = qtTrId("perk_name_prefix_augmentation_short").arg(Spell->name());
    if (!WithShortForm) {
        return ShortName;
    }
    return zarno::shared::joinWithUnitSeparator(
        { qtTrId("perk_name_prefix_augmentation").arg(Spell->name()), ShortName });
}

// WithShortForm counts only together with LongForm; without LongForm the bare label comes back and
// no large perk is looked up.
QString revelationMasteryName(int SupremeModifier, bool LongForm, bool WithShortForm)
{
    const QString Label = qtTrId("skillwheel_gem_mod_revelation_mastery_label");
    if (!LongForm) {
        return Label;
    }
    const QString PerkName = revelationMasteryPerkName(SupremeModifier);
    const QString Long = QStringLiteral("%1 %2").arg(Label, PerkName);
    if (!WithShortForm) {
        return Long;
    }
    return zarno::shared::joinWithUnitSeparator(
        { Long, qtTrId("skillwheel_gem_mod_revelation_mastery_prefix_short").arg(PerkName) });
}

} // namespace

// Each entry gives a line. A vocation outside the entry's values shows 0 instead of dropping the
// line, while an empty list gives the unknown text.
QString basicModEffectText(const std::vector<::skillwheel::TGemModifierEntry>& Entries, int Vocation)
{
    if (Entries.empty()) {
        return gemTextUnknown();
    }
    QStringList Lines;
    for (const ::skillwheel::TGemModifierEntry& Entry : Entries) {
        const double Value =
            Vocation >= 0 && Vocation < static_cast<int>(Entry.values.size()) ? Entry.values[Vocation] : 0.0;
        const auto Stat = static_cast<EBonusStatType>(Entry.key);
        Lines << QStringLiteral("%1 %2").arg(formatBonusStatValue(Stat, Value), bonusStatName(Stat, false));
    }
    return Lines.join(QLatin1Char('\n'));
}

// The two flags matter only for augmentations and masteries. The default branch takes the
// masteries, and LongForm has no effect on an augmentation.
QString supremeModName(int SupremeModifier, bool LongForm, bool WithShortForm)
{
    switch (::skillwheel::supremeModCategory(SupremeModifier)) {
    case 0:
        return qtTrId("dodge");
    case 1:
        return qtTrId("skill_wheel_critical_extra_damage");
    case 2:
        return qtTrId("life_leech");
    case 3:
        return qtTrId("mana_leech");
    case CATEGORY_SPELL_AUGMENTATION:
        return augmentationName(SupremeModifier, WithShortForm);
    default:
        return revelationMasteryName(SupremeModifier, LongForm, WithShortForm);
    }
}

bool supremeModHasName(int SupremeModifier)
{
    const int Category = ::skillwheel::supremeModCategory(SupremeModifier);
    return Category == CATEGORY_SPELL_AUGMENTATION || Category == CATEGORY_REVELATION_MASTERY;
}

// The meaning of Value depends on the category: a Roman numeral for an augmentation, points for a
// mastery, a percentage otherwise.
QString supremeModValueText(int SupremeModifier, double Value)
{
    switch (::skillwheel::supremeModCategory(SupremeModifier)) {
    case CATEGORY_SPELL_AUGMENTATION:
        return formatPerkEffectValue(EPerkEffectFormat::RomanNumeral, static_cast<int>(Value));
    case CATEGORY_REVELATION_MASTERY:
        return formatPerkEffectValue(EPerkEffectFormat::SignedCount, static_cast<int>(Value));
    default:
        // The formatter expects ten-thousandths, so a percentage is multiplied by 100: 1.2 becomes
        // 120 and is shown with a plus sign as 1.2 percent.
        return formatPerkEffectValue(EPerkEffectFormat::SignedPercentFromTenThousandths, static_cast<int>(Value * 100));
    }
}

QString supremeModEffectText(int SupremeModifier)
{
    switch (::skillwheel::supremeModCategory(SupremeModifier)) {
    case CATEGORY_SPELL_AUGMENTATION: {
        const ::skillwheel::TSupremeModifierRow& Row = ::skillwheel::supremeModifierTable.at(SupremeModifier);
        if (!Row.defined) {
            return gemTextUnknown();
        }
        // The last argument asks for the short wording, which differs only for critical damage.
        return augmentationEffectDescription(Row.spellId, Row.augmentationKind, Row.value, true);
    }
    case CATEGORY_REVELATION_MASTERY:
        // The text names the bonus of a single gem; the sum over several vessels comes from
        // getRevelationMasteryBonus.
        return qtTrId("skillwheel_gem_mod_revelation_mastery")
            .arg(revelationMasteryPerkName(SupremeModifier), QString::number(REVELATION_MASTERY_BONUS));
    default: {
        // The generic values are single-precision numbers: 1.2 and 0.4 read 120 and 40 after truncation.
        const double Value = ::skillwheel::gems::genericSupremeModifierValue(SupremeModifier).value_or(0.0);
        return QStringLiteral("%1 %2").arg(
            supremeModValueText(SupremeModifier, Value), supremeModName(SupremeModifier, false, false));
    }
    }
}

// Level indexes the list directly, so its order is closed, one, two, three modifiers. Plural puts
// an "s" into the text's placeholder, otherwise the placeholder becomes empty.
QString vesselActivationText(int Level, bool Plural)
{
    static const char* const IDS[] = {
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_closed"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_one_mod"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_two_mod"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_three_mod"),
    };
    if (Level < 0 || Level >= static_cast<int>(std::size(IDS))) {
        return gemTextUnknown();
    }
    return qtTrId(IDS[Level]).arg(Plural ? QStringLiteral("s") : QString());
}

QString skillWheelDamageTypeName(int DamageType)
{
    // Client damage types (damageTypeName's numbers) by the wheel's numbers.
    static const int CLIENT_DAMAGE_TYPES[] = { 0, 5, 6, 1, 2, 4, 3, 10, 9 };
    if (DamageType < 0 || DamageType >= static_cast<int>(std::size(CLIENT_DAMAGE_TYPES))) {
        return gemTextUnknown();
    }
    return zarno::game::damageTypeName(CLIENT_DAMAGE_TYPES[DamageType]);
}

QString vesselMatchesGemBonusInformation()
{
    // All eight values go into one arg call, which fills the placeholders in a single pass. Their
    // order has to match the numbering in the translated text.
    return qtTrId("skill_wheel_dialog_vessel_matches_gem_bonus_information")
        .arg(QStringLiteral("1"), QStringLiteral("1"), vesselActivationText(1, true), vesselActivationText(2, true),
            vesselActivationText(3, true), qtTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
            qtTrId("skill_wheel_atelier_gem_quality_filter_regular"),
            qtTrId("skill_wheel_atelier_gem_quality_filter_greater"));
}

} // namespace zarno::skillwheel
