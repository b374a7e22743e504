/*
 * Builds the text rows of the wheel's perk summary, one function per group of perks. Groups of
 * medium perks count the full tiles of each perk and leave out those with none, while large perks
 * get a row whatever their stage. The two groups taken from a wheel summary turn each of its
 * entries into a row. appendSummarySection then joins finished groups into one list. The
 * augmentation test, the state labels and the stage thresholds are exposed as well, so that other
 * views can apply the same rules.
 */
#include "gamewindow/skillwheel/SkillWheelPerkRows.h"

#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/GemTexts.h"
#include "skillwheel/texts/PerkTexts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace zarno::gamewindow {

namespace {

// Serves both as the row order, in which 14 and 13 come before 12, and as the membership list of
// isSpellAugmentationPerk. The size must match the entries: too large a size would pad the array
// with zeros and make perk 0 count as an augmentation.
constexpr std::array<int, 20> AugmentationPerkOrder { 10, 11, 14, 13, 12, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30,
    31, 32, 33, 36 };
constexpr int ManaLeechPerk = 5;
constexpr int LifeLeechPerk = 6;

// FullTiles matters only for augmentations, whose description lines get their state labels before
// being joined with HTML breaks. The effect text is worked out from the wheel itself.
TPerkInfo mediumPerkRow(const ::skillwheel::TSkillWheel& Wheel, int Perk, int FullTiles, bool Augmentation)
{
    using namespace zarno::skillwheel;
    const auto Medium = static_cast<EMediumPerkType>(Perk);
    QStringList Lines = mediumPerkDescription(Medium);
    if (Augmentation) {
        prefixAugmentationStates(Lines, FullTiles);
    }
    return { mediumPerkName(Medium), mediumPerkEffectText(Medium, Wheel), Lines.join(QStringLiteral("<br>")) };
}

// Only the perks with a full tile give a row.
TPerkInfoRows mediumPerkRows(
    const ::skillwheel::TSkillWheel& Wheel, std::initializer_list<int> Perks, bool Augmentation = false)
{
    TPerkInfoRows Rows;
    for (const int Perk : Perks) {
        const int FullTiles = Wheel.countFullTilesWithMediumPerk(Perk);
        if (FullTiles > 0) {
            Rows.push_back(mediumPerkRow(Wheel, Perk, FullTiles, Augmentation));
        }
    }
    return Rows;
}

} // namespace

bool isSpellAugmentationPerk(int MediumPerk)
{
    return std::find(AugmentationPerkOrder.begin(), AugmentationPerkOrder.end(), MediumPerk)
        != AugmentationPerkOrder.end();
}

// Changes the lines in place, so it must run once per freshly fetched description; a second call
// would put a second label in front. With one full tile the first line reads active and the second
// inactive. Missing lines are skipped, and lines after the second stay as they are.
void prefixAugmentationStates(QStringList& Lines, int FullTiles)
{
    if (Lines.size() > 0) {
        Lines[0].prepend(FullTiles <= 0 ? qtTrId("skill_wheel_dialog_augmentation1_inactive")
                                        : qtTrId("skill_wheel_dialog_augmentation1_active"));
    }
    if (Lines.size() > 1) {
        Lines[1].prepend(FullTiles < 2 ? qtTrId("skill_wheel_dialog_augmentation2_inactive")
                                       : qtTrId("skill_wheel_dialog_augmentation2_active"));
    }
}

int revelationThreshold(int Stage)
{
    switch (Stage) {
    case 1:
        return 250;
    case 2:
        return 500;
    case 3:
        return 1000;
    // Stage 0 and any stage outside 1 to 3 end here, so callers must cap a next stage themselves.
    default:
        return 0;
    }
}

TPerkInfoRows buildLargePerkRows(const ::skillwheel::TSkillWheel& Wheel)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    const unsigned Vocation = static_cast<unsigned>(Wheel.getVocation());
    for (unsigned Quarter = 0; Quarter < ::skillwheel::QuarterCount; ++Quarter) {
        const int Perk = Wheel.configuration().getLargePerk(Quarter, Vocation);
        // The mastery bonus is looked up by perk and raises the points the stage is judged by, so
        // it has to be passed along here. A perk at stage 0 still gets its row.
        const int Stage = Wheel.getLargePerkStage(Perk, Wheel.getRevelationMasteryBonus(Perk));
        const auto LargePerk = static_cast<ELargePerkType>(Perk);
        Rows.push_back({ largePerkName(LargePerk), perkLevelName(Stage), largePerkDescription(LargePerk, Stage) });
    }
    return Rows;
}

TPerkInfoRows buildPassivePerkRows(const ::skillwheel::TSkillWheel& Wheel)
{
    // The rows appear in the order of this list, which is why 23 stands last.
    return mediumPerkRows(Wheel, { 7, 8, 9, 15, 16, 17, 28, 34, 35, 23 });
}

TPerkInfoRows buildVesselResonanceRows(const ::skillwheel::TSkillWheel& Wheel)
{
    return mediumPerkRows(Wheel, { 37, 38, 39, 40 });
}

TPerkInfoRows buildLeechPerkRows(const ::skillwheel::TSkillWheel& Wheel)
{
    TPerkInfoRows Rows;
    // Runs its own loop instead of using mediumPerkRows because each row's label is replaced
    // before it is stored.
    for (const int Perk : { ManaLeechPerk, LifeLeechPerk }) {
        const int FullTiles = Wheel.countFullTilesWithMediumPerk(Perk);
        if (FullTiles > 0) {
            TPerkInfo Row = mediumPerkRow(Wheel, Perk, FullTiles, false);
            // Named after the stats they raise, as the gems' leech modifiers are.
            Row.label = qtTrId(Perk == ManaLeechPerk ? "mana_leech" : "life_leech");
            Rows.push_back(Row);
        }
    }
    return Rows;
}

TPerkInfoRows buildAugmentationPerkRows(const ::skillwheel::TSkillWheel& Wheel)
{
    TPerkInfoRows Rows;
    // mediumPerkRows takes an initializer list, which the shared order array cannot be passed as,
    // so the same full-tile filter is repeated here.
    for (const int Perk : AugmentationPerkOrder) {
        const int FullTiles = Wheel.countFullTilesWithMediumPerk(Perk);
        if (FullTiles > 0) {
            Rows.push_back(mediumPerkRow(Wheel, Perk, FullTiles, true));
        }
    }
    return Rows;
}

TPerkInfoRows buildSpellAugmentationRows(const ::skillwheel::TWheelSummary& Summary)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    // The rows keep the order of the summary, and no entry is filtered out. The count feeds the
    // value column, while the description comes from the entry's spell, kind and value.
    for (const auto& Entry : Summary.spellAugmentations) {
        Rows.push_back({ supremeModName(Entry.supremeModifier, true, true),
            supremeModValueText(Entry.supremeModifier, static_cast<double>(Entry.count)),
            augmentationEffectDescription(Entry.spellId, Entry.kind, Entry.value, false) });
    }
    return Rows;
}

TPerkInfoRows buildRevelationMasteryRows(const ::skillwheel::TWheelSummary& Summary)
{
    using namespace zarno::skillwheel;
    TPerkInfoRows Rows;
    for (const auto& Entry : Summary.revelationMasteries) {
        Rows.push_back({ supremeModName(Entry.supremeModifier, true, true),
            supremeModValueText(Entry.supremeModifier, static_cast<double>(Entry.bonus)),
            qtTrId("skillwheel_gem_mod_revelation_mastery_info") });
    }
    return Rows;
}

void appendSummarySection(TPerkInfoRows& Target, const TPerkInfoRows& Group)
{
    // Leaving before the separator is added keeps empty groups from producing doubled or trailing
    // separators. Appending groups of 2, 0 and 3 rows to an empty target gives 2 + 1 + 3 = 6 rows.
    if (Group.empty()) {
        return;
    }
    if (!Target.empty()) {
        Target.push_back(TPerkInfo::separator());
    }
    Target.insert(Target.end(), Group.begin(), Group.end());
}

} // namespace zarno::gamewindow
