/*
 * Turns a skill wheel into rows of label, value and information text for the summary lists. The
 * values come from the wheel's points and full tiles, from gem totals summed over the wheel, and
 * from the totals in getSummary(). Helpers in the unnamed namespace work out or group rows, and
 * the functions outside it join those groups in display order. Groups are sorted before they are
 * joined, so a group keeps its place in the list whatever its labels are. No state is kept between
 * calls; a list depends on the wheel passed in and on the translated texts.
 */
#include "gamewindow/skillwheel/SkillWheelSummaries.h"

#include "player/tables/DamageTypeNames.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/GemTexts.h"
#include "skillwheel/texts/PerkTexts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

using ::skillwheel::ESmallPerkType;
using zarno::skillwheel::EBonusStatType;

// Gem totals are sums of doubles, so modifiers that cancel out may leave a tiny rest. Totals are
// compared with this bound instead of 0, or such a rest would show as a row.
constexpr double SummaryValueEpsilon = 0.00001;
// Serves both as the number to count tiles by and as the EMediumPerkType value. It is kept apart
// from perks 0 to 3 because its row shows the tile count itself.
constexpr int ResistanceHolyDeathPerk = 4;

// Factors are listed in vocation order, 0 to 3. Any other vocation, such as -1, yields 0, which
// turns the caller's product into 0 instead of reading past the array.
int vocationFactor(int Vocation, std::array<int, 4> Factors)
{
    return Vocation >= 0 && Vocation < 4 ? Factors[static_cast<std::size_t>(Vocation)] : 0;
}

// Points on health-and-mana perks count here and again in manaOfPerks. With vocation 0, 10 hit
// point points and 5 shared points give (10 + 5) * 3 = 45.
int hitPointsOfPerks(const ::skillwheel::TSkillWheel& Wheel)
{
    return (Wheel.sumPointsWithSmallPerk(ESmallPerkType::HitPoints)
               + Wheel.sumPointsWithSmallPerk(ESmallPerkType::HealthAndMana))
        * vocationFactor(Wheel.getVocation(), { 3, 2, 1, 1 });
}

// Adds the same shared points as hitPointsOfPerks, with other factors: with vocation 2, 10 mana
// points and 5 shared ones give (10 + 5) * 6 = 90.
int manaOfPerks(const ::skillwheel::TSkillWheel& Wheel)
{
    return (Wheel.sumPointsWithSmallPerk(ESmallPerkType::Mana)
               + Wheel.sumPointsWithSmallPerk(ESmallPerkType::HealthAndMana))
        * vocationFactor(Wheel.getVocation(), { 1, 3, 6, 6 });
}

// No shared perk feeds capacity, so its own points are enough: 20 points with vocation 1 give 20 *
// 4 = 80.
int capacityOfPerks(const ::skillwheel::TSkillWheel& Wheel)
{
    return Wheel.sumPointsWithSmallPerk(ESmallPerkType::Capacity) * vocationFactor(Wheel.getVocation(), { 5, 4, 2, 2 });
}

// The mitigation of the points, worked in single precision as the game does.
float mitigationOfPerks(const ::skillwheel::TSkillWheel& Wheel)
{
    const float Points = static_cast<float>(Wheel.sumPointsWithSmallPerk(ESmallPerkType::Mitigation));
    // The result is in percent: 50 points give 1.5. statRows adds it to the gem total in this
    // unit, while smallPerkSummaryValue scales it by 100 first.
    return Points * 0.03F;
}

// The one value of a small perk's summary row; health and mana has none of its own.
int smallPerkSummaryValue(const ::skillwheel::TSkillWheel& Wheel, ESmallPerkType Perk)
{
    switch (Perk) {
    case ESmallPerkType::HitPoints:
        return hitPointsOfPerks(Wheel);
    case ESmallPerkType::Mana:
        return manaOfPerks(Wheel);
    case ESmallPerkType::Capacity:
        return capacityOfPerks(Wheel);
    case ESmallPerkType::Mitigation: {
        const float Percent = mitigationOfPerks(Wheel) * 100.0F;
        // The cast cuts off instead of rounding, so the single-precision product decides the last
        // digit shown. Working this out in double could change the displayed value.
        return static_cast<int>(Percent);
    }
    case ESmallPerkType::HealthAndMana:
        break;
    }
    // Reached for any perk without a return above. The points of HealthAndMana are already part of
    // both the hit points and the mana value, so one number cannot stand for them.
    throw std::invalid_argument("ESmallPerkType::HealthAndMana does not have a single effect.");
}

QString plusNumber(int Value)
{
    // The English locale is fixed, so 1500 reads "+1,500" whatever the system's language is.
    return QStringLiteral("+%1").arg(QLocale(QLocale::English).toString(Value));
}

TPerkInfo damageAndHealingRow(int Bonus, const QString& Information)
{
    return { qtTrId("damage_and_healing"), plusNumber(Bonus), Information };
}

QString resistanceLabel(const QString& DamageTypeName)
{
    // The translated text holds the placeholder, so the translation decides where the damage name
    // stands in the label.
    return qtTrId("subentry_prefix").arg(DamageTypeName);
}

// The rows sortedSummaryRows, under a header; no rows, no header.
TPerkInfoRows resistanceBlock(TPerkInfoRows Rows)
{
    if (Rows.empty()) {
        return Rows;
    }
    // Sorting has to come before the header is inserted; afterwards the header would be sorted in
    // among the rows by its label.
    sortSummaryRows(Rows);
    Rows.insert(
        Rows.begin(), TPerkInfo { qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'), QString(), QString() });
    return Rows;
}

// Takes the rows by value, so the result of a row builder can be passed straight in and a caller's
// own list stays unsorted.
TPerkInfoRows sortedSummaryRows(TPerkInfoRows Rows)
{
    sortSummaryRows(Rows);
    return Rows;
}

// Target and Rows must be different containers, because a container's own range may not be
// inserted into itself.
void appendRows(TPerkInfoRows& Target, const TPerkInfoRows& Rows)
{
    Target.insert(Target.end(), Rows.begin(), Rows.end());
}

// Returns the rows unsorted and without a header; mediumPerkSummaryRows passes them through
// resistanceBlock for both.
TPerkInfoRows mediumPerkResistanceRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    for (const int Perk : { 0, 1, 2, 3 }) {
        const auto Medium = static_cast<EMediumPerkType>(Perk);
        if (Wheel.countFullTilesWithMediumPerk(Perk) == 0) {
            continue;
        }
        const QString Information = mediumPerkDescription(Medium).join(QStringLiteral("<br>"));
        // A perk can cover several damage types. It then gives one row for each, with the same
        // value and information text.
        for (const int DamageType : damageTypesOfResistancePerk(Medium)) {
            Rows.push_back({ resistanceLabel(zarno::game::damageTypeName(DamageType)),
                mediumPerkEffectText(Medium, Wheel), Information });
        }
    }
    // This perk's value is its number of full tiles, taken directly as a percentage: 3 full tiles
    // show as 3 percent for the damage types it covers.
    const int HolyDeathTiles = Wheel.countFullTilesWithMediumPerk(ResistanceHolyDeathPerk);
    if (HolyDeathTiles > 0) {
        const auto Medium = static_cast<EMediumPerkType>(ResistanceHolyDeathPerk);
        const QString Information = mediumPerkDescription(Medium).join(QStringLiteral("<br>"));
        for (const int DamageType : damageTypesOfResistancePerk(Medium)) {
            Rows.push_back({ resistanceLabel(zarno::game::damageTypeName(DamageType)),
                formatPerkEffectValue(EPerkEffectFormat::PercentFromInteger, HolyDeathTiles), Information });
        }
    }
    return Rows;
}

// Adds gems and small perks into one value per stat. The four rows appear even at zero and in this
// fixed order, unlike the gem and supreme rows, which drop values near zero.
TPerkInfoRows statRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    namespace gems = ::skillwheel::gems;
    const auto gemTotal
        = [&Wheel](EBonusStatType Stat) { return gems::sumBasicModifier(Wheel, static_cast<int32_t>(Stat)); };
    const auto row = [](EBonusStatType Stat, double Value) {
        return TPerkInfo { bonusStatName(Stat, true), formatBonusStatValue(Stat, Value), mitigationPerkInfo(Stat) };
    };
    return { row(EBonusStatType::HitPoints, gemTotal(EBonusStatType::HitPoints) + hitPointsOfPerks(Wheel)),
        row(EBonusStatType::Mana, gemTotal(EBonusStatType::Mana) + manaOfPerks(Wheel)),
        row(EBonusStatType::Capacity, gemTotal(EBonusStatType::Capacity) + capacityOfPerks(Wheel)),
        row(EBonusStatType::Mitigation,
            gemTotal(EBonusStatType::Mitigation) + static_cast<double>(mitigationOfPerks(Wheel))) };
}

TPerkInfoRows genericSupremeRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    // The sort at the end sets the final order; this sequence only decides between rows with equal
    // labels.
    for (const int Modifier : { 0, 1, 3, 2 }) {
        double Total = ::skillwheel::gems::sumGenericSupremeModifier(Wheel, Modifier);
        // The leech perks add to the gems' leech.
        if (Modifier == 3) {
            // The count is of full tiles with medium perk 5: 4 of them add 4 * 0.25 = 1.0 to the
            // gem total.
            Total += 0.25 * Wheel.countFullTilesWithMediumPerk(5);
        } else if (Modifier == 2) {
            // The count is of full tiles with medium perk 6: 2 of them add 2 * 0.75 = 1.5.
            Total += 0.75 * Wheel.countFullTilesWithMediumPerk(6);
        }
        // The absolute value lets negative totals through; only those near zero are left out.
        if (std::abs(Total) > SummaryValueEpsilon) {
            Rows.push_back({ supremeModName(Modifier, false, false), supremeModValueText(Modifier, Total), QString() });
        }
    }
    return sortedSummaryRows(Rows);
}

TPerkInfoRows gemResistanceRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    // Keys 0 to 8 are the resistances, and stats begin at 9, the same split vesselsSummaryRows
    // makes. One number serves as damage type for the label and as stat for the value format.
    for (int Key = 0; Key <= 8; ++Key) {
        const double Total = ::skillwheel::gems::sumBasicModifier(Wheel, Key);
        if (std::abs(Total) > SummaryValueEpsilon) {
            const auto Stat = static_cast<EBonusStatType>(Key);
            Rows.push_back({ resistanceLabel(skillWheelDamageTypeName(Key)), formatBonusStatValue(Stat, Total),
                mitigationPerkInfo(Stat) });
        }
    }
    return resistanceBlock(Rows);
}

} // namespace

// Rows carry no type, so the match is on the translated label. A stat row built elsewhere gets a
// front place only if its label reads exactly like the small perk's name.
int summaryEntrySortKey(const QString& Label)
{
    using namespace zarno::skillwheel;
    if (Label == smallPerkName(ESmallPerkType::HitPoints)) {
        return 0;
    }
    if (Label == smallPerkName(ESmallPerkType::Mana)) {
        return 1;
    }
    if (Label == smallPerkName(ESmallPerkType::Capacity)) {
        return 2;
    }
    if (Label == smallPerkName(ESmallPerkType::Mitigation)) {
        return 3;
    }
    return 99;
}

void sortSummaryRows(TPerkInfoRows& Rows)
{
    // A stable sort keeps rows with equal labels in the order they were added, for example the
    // same augmentation coming from a perk and from a gem.
    std::stable_sort(Rows.begin(), Rows.end(), [](const TPerkInfo& Left, const TPerkInfo& Right) {
        const int LeftKey = summaryEntrySortKey(Left.label);
        const int RightKey = summaryEntrySortKey(Right.label);
        // The key comes first, so a label with key 1 precedes one with key 99 even if it is later
        // in the alphabet. Labels of equal key compare by character code, not by language rules.
        return LeftKey != RightKey ? LeftKey < RightKey : Left.label < Right.label;
    });
}

TPerkInfoRows smallPerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    for (const ESmallPerkType Perk :
        { ESmallPerkType::HitPoints, ESmallPerkType::Mana, ESmallPerkType::Capacity, ESmallPerkType::Mitigation }) {
        // Mitigation arrives in hundredths of a percent, so it needs its own format: 150 stands
        // for 1.50 percent. The other three are plain counts with a sign.
        const bool Mitigation = Perk == ESmallPerkType::Mitigation;
        Rows.push_back({ smallPerkName(Perk),
            formatPerkEffectValue(
                Mitigation ? EPerkEffectFormat::PercentFromTenThousandthsTwoDecimals : EPerkEffectFormat::SignedCount,
                smallPerkSummaryValue(Wheel, Perk)),
            Mitigation ? qtTrId("skill_wheel_dialog_mitigation_perk_info") : QString() });
    }
    return Rows;
}

TPerkInfoRows largePerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel)
{
    // The bonus row is added even when the bonus is 0, and it stays on top because only the rows
    // after it are sorted.
    TPerkInfoRows Rows { damageAndHealingRow(
        Wheel.getDamageAndHealingBonus(), zarno::skillwheel::unlockLargePerkExtraDamageHealingInfo()) };
    appendRows(Rows, sortedSummaryRows(buildLargePerkRows(Wheel)));
    return Rows;
}

TPerkInfoRows mediumPerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel)
{
    TPerkInfoRows Rows = sortedSummaryRows(buildPassivePerkRows(Wheel));
    appendRows(Rows, sortedSummaryRows(buildAugmentationPerkRows(Wheel)));
    appendRows(Rows, sortedSummaryRows(buildLeechPerkRows(Wheel)));
    appendRows(Rows, resistanceBlock(mediumPerkResistanceRows(Wheel)));
    // Vessel resonance rows keep the order their builder gives them.
    appendRows(Rows, buildVesselResonanceRows(Wheel));
    return Rows;
}

TPerkInfoRows vesselsSummaryRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    const ::skillwheel::TWheelSummary Summary = Wheel.getSummary();
    TPerkInfoRows Rows;
    if (Summary.vesselMatchBonus >= 1) {
        Rows.push_back(damageAndHealingRow(Summary.vesselMatchBonus, vesselMatchesGemBonusInformation()));
    }
    appendRows(Rows, sortedSummaryRows(buildRevelationMasteryRows(Summary)));
    appendRows(Rows, sortedSummaryRows(buildSpellAugmentationRows(Summary)));
    TPerkInfoRows Generic;
    // No bound near zero is applied here: each total the summary lists gets a row, unlike in
    // genericSupremeRows.
    for (const auto& Total : Summary.genericSupremeTotals) {
        Generic.push_back({ supremeModName(Total.modifier, false, false),
            supremeModValueText(Total.modifier, Total.total), QString() });
    }
    appendRows(Rows, sortedSummaryRows(Generic));
    TPerkInfoRows Stats;
    TPerkInfoRows Resistances;
    for (const auto& Total : Summary.basicModifierTotals) {
        const auto Stat = static_cast<EBonusStatType>(Total.key);
        // Keys from 9 up are stats, 0 to 8 are resistances, and a negative key gives no row. Only
        // key 9 carries the mitigation text.
        if (Total.key >= 9) {
            Stats.push_back({ bonusStatName(Stat, true), formatBonusStatValue(Stat, Total.total),
                Total.key == 9 ? qtTrId("skill_wheel_dialog_mitigation_perk_info") : QString() });
        } else if (Total.key >= 0) {
            Resistances.push_back({ resistanceLabel(skillWheelDamageTypeName(Total.key)),
                formatBonusStatValue(Stat, Total.total), QString() });
        }
    }
    appendRows(Rows, sortedSummaryRows(Stats));
    appendRows(Rows, resistanceBlock(Resistances));
    return Rows;
}

TPerkInfoRows fullSummaryRows(const ::skillwheel::TSkillWheel& Wheel)
{
    const ::skillwheel::TWheelSummary Summary = Wheel.getSummary();
    TPerkInfoRows Rows;
    int DamageAndHealing = Wheel.getDamageAndHealingBonus();
    // Adds the match bonus of the four vessels to the wheel's own bonus: 6 from the wheel and 1,
    // 0, 2, 0 from the vessels make 9.
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        DamageAndHealing += ::skillwheel::gems::vesselMatchBonus(Wheel, Quarter);
    }
    if (DamageAndHealing > 0) {
        appendSummarySection(Rows, { damageAndHealingRow(DamageAndHealing, QString()) });
    }
    TPerkInfoRows Stats = statRows(Wheel);
    // Appended without sorting the two together, so the four stats stay ahead of the supreme
    // modifiers.
    appendRows(Stats, genericSupremeRows(Wheel));
    appendSummarySection(Rows, Stats);
    appendSummarySection(Rows, sortedSummaryRows(buildPassivePerkRows(Wheel)));
    TPerkInfoRows Augmentations = buildAugmentationPerkRows(Wheel);
    // Perk and gem augmentations are joined before the sort, so they mix by label. The large perks
    // below are sorted apart from the revelation masteries, which therefore follow them as a
    // block.
    appendRows(Augmentations, buildSpellAugmentationRows(Summary));
    appendSummarySection(Rows, sortedSummaryRows(Augmentations));
    TPerkInfoRows LargePerks = sortedSummaryRows(buildLargePerkRows(Wheel));
    appendRows(LargePerks, sortedSummaryRows(buildRevelationMasteryRows(Summary)));
    appendSummarySection(Rows, LargePerks);
    appendSummarySection(Rows, gemResistanceRows(Wheel));
    appendSummarySection(Rows, buildVesselResonanceRows(Wheel));
    return Rows;
}

} // namespace zarno::gamewindow
