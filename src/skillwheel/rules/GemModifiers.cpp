/*
 * Builds the gem and perk lookup tables once at start-up and answers queries on them. A basic
 * modifier number picks a list of key and value entries, which sumGemModifierValue filters by key
 * and vocation. A supreme modifier number picks a spell row unless it is one of the generic
 * numbers 0 to 3 or a revelation mastery. For those two groups the row stays undefined, and the
 * functions in gems give the value or the large perk instead. The supreme table and the switch in
 * revelationMasteryLargePerk therefore have to agree on which numbers are masteries.
 */
#include "skillwheel/rules/GemModifiers.h"

#include "skillwheel/rules/TGridConfiguration.h"

#include <stdexcept>

namespace skillwheel {

namespace {

// Repeats one value for the four vocations, so readers can index by vocation without a special
// case for entries that do not depend on it.
TGemModifierEntry same(int32_t Key, double Value)
{
    return { Key, { Value, Value, Value, Value } };
}

// The parameters follow the vocation numbering 0 to 3, because sumGemModifierValue uses the
// vocation directly as the index into values.
TGemModifierEntry perVocation(int32_t Key, double Knight, double Paladin, double Sorcerer, double Druid)
{
    return { Key, { Knight, Paladin, Sorcerer, Druid } };
}

// The vocation-dependent entries that many basic modifiers share.
TGemModifierEntry hitPointsSmall()
{
    // The values are 50 times the factors 3, 2, 1, 1 of smallPerkHitPoints. Modifier 31 carries
    // the doubled amounts 300, 200, 100, 100.
    return perVocation(10, 150, 100, 50, 50);
}

// Again 50 times the small perk factors, here 1, 3, 6, 6 from smallPerkMana; modifier 37 holds the
// double.
TGemModifierEntry manaSmall()
{
    return perVocation(11, 50, 150, 300, 300);
}

// 50 times the factors 5, 4, 2, 2 of smallPerkCapacity; modifier 48 holds the double.
TGemModifierEntry capacitySmall()
{
    return perVocation(12, 250, 200, 100, 100);
}

// A row's position is its modifier number, so inserting or reordering rows changes what existing
// numbers mean. Row 7, for example, raises key 1 by 1.5 and lowers key 2 by 1. A row dropped from
// the end would still compile and leave an empty list, which sums to 0.
std::array<std::vector<TGemModifierEntry>, BasicModifierCount> buildGemModifierTable()
{
    return { {
        { same(0, 1) },
        { same(1, 1) },
        { same(2, 1) },
        { same(3, 2) },
        { same(4, 2) },
        { same(5, 2) },
        { same(6, 2) },
        { same(1, 1.5), same(2, -1) },
        { same(2, 1.5), same(1, -1) },
        { same(3, 1), same(4, 1) },
        { same(3, 1), same(5, 1) },
        { same(3, 1), same(6, 1) },
        { same(4, 1), same(5, 1) },
        { same(4, 1), same(6, 1) },
        { same(5, 1), same(6, 1) },
        { same(3, 3), same(4, -2) },
        { same(3, 3), same(5, -2) },
        { same(3, 3), same(6, -2) },
        { same(4, 3), same(3, -2) },
        { same(4, 3), same(5, -2) },
        { same(4, 3), same(6, -2) },
        { same(5, 3), same(4, -2) },
        { same(5, 3), same(3, -2) },
        { same(5, 3), same(6, -2) },
        { same(6, 3), same(4, -2) },
        { same(6, 3), same(5, -2) },
        { same(6, 3), same(3, -2) },
        { same(7, 3) },
        { same(8, 3) },
        { same(7, 1.5), same(8, 1.5) },
        { same(9, 5) },
        { perVocation(10, 300, 200, 100, 100) },
        { manaSmall(), capacitySmall() },
        { manaSmall(), same(3, 1) },
        { manaSmall(), same(6, 1) },
        { manaSmall(), same(4, 1) },
        { manaSmall(), same(5, 1) },
        { perVocation(11, 100, 300, 600, 600) },
        { hitPointsSmall(), same(3, 1) },
        { hitPointsSmall(), same(6, 1) },
        { hitPointsSmall(), same(4, 1) },
        { hitPointsSmall(), same(5, 1) },
        { hitPointsSmall(), manaSmall() },
        { hitPointsSmall(), capacitySmall() },
        { capacitySmall(), same(3, 1) },
        { capacitySmall(), same(6, 1) },
        { capacitySmall(), same(4, 1) },
        { capacitySmall(), same(5, 1) },
        { perVocation(12, 500, 400, 200, 200) },
    } };
}

// Spreads a compact list of 59 rows over the 76 modifier numbers. The 17 numbers left out are 0 to
// 3 and the 13 that revelationMasteryLargePerk recognises.
std::array<TSupremeModifierRow, SupremeModifierCount> buildSupremeModifierTable()
{
    // The empty braces zero the table, which is what leaves defined false in rows the list does
    // not mention.
    std::array<TSupremeModifierRow, SupremeModifierCount> Table{};
    const std::array<std::array<int32_t, 4>, 59> Defined{ { { 4, 3, 3, 13 }, { 6, 264, 6, -300 }, { 7, 261, 6, -1 },
        { 8, 261, 2, 3 }, { 9, 261, 16, 8 }, { 10, 105, 2, 5 }, { 11, 105, 16, 8 }, { 12, 80, 2, 2 },
        { 13, 80, 16, 8 }, { 14, 59, 2, 4 }, { 15, 59, 16, 8 }, { 16, 106, 2, 2 }, { 17, 106, 16, 8 },
        { 18, 62, 2, 13 }, { 19, 62, 16, 8 }, { 20, 239, 3, 45 }, { 24, 265, 6, -300 }, { 25, 238, 6, -2 },
        { 26, 258, 2, 11 }, { 27, 258, 16, 8 }, { 28, 124, 2, 7 }, { 29, 124, 16, 8 }, { 30, 122, 2, 3 },
        { 31, 122, 16, 8 }, { 32, 111, 2, 2 }, { 33, 111, 16, 8 }, { 34, 57, 2, 2 }, { 35, 57, 16, 8 },
        { 36, 268, 6, -3 }, { 37, 258, 6, -1 }, { 38, 36, 3, 20 }, { 42, 266, 6, -300 }, { 43, 13, 6, -1 },
        { 44, 260, 2, 11 }, { 45, 260, 16, 8 }, { 46, 24, 2, 13 }, { 47, 24, 16, 8 }, { 48, 13, 2, 11 },
        { 49, 13, 16, 8 }, { 50, 240, 2, 5 }, { 51, 240, 16, 8 }, { 52, 119, 2, 10 }, { 53, 119, 16, 8 },
        { 54, 23, 2, 11 }, { 55, 23, 16, 8 }, { 59, 267, 6, -300 }, { 60, 242, 6, -5 }, { 61, 262, 2, 6 },
        { 62, 262, 16, 8 }, { 63, 263, 2, 6 }, { 64, 263, 16, 8 }, { 65, 118, 2, 10 }, { 66, 118, 16, 8 },
        { 67, 120, 2, 6 }, { 68, 120, 16, 8 }, { 69, 43, 2, 8 }, { 70, 43, 16, 8 }, { 71, 84, 3, 13 },
        { 72, 82, 3, 10 } } };
    // The first number is the row to fill, the rest its content: { 20, 239, 3, 45 } makes row 20
    // spell 239, kind 3, value 45. The index is not checked here, so a new entry must stay below
    // SupremeModifierCount.
    for (const auto& [Index, Spell, Kind, Value] : Defined) {
        Table[Index] = { Spell, Kind, Value, true };
    }
    return Table;
}

// Takes the map by value and moves it into the result, so the temporaries in the table below are
// not copied again at this step.
TAugmentationEffect effect(int32_t Kind, std::map<int32_t, int32_t> SpellValues)
{
    return { Kind, std::move(SpellValues) };
}

// The keys are the EMediumPerkType numbers of the 20 spell augmentations, and other medium perks
// have no entry, so a lookup must allow for a missing key. A stage can hold several effects and an
// effect several spells: the first stage of perk 27 gives spell 24 the value 12 and spell 119 the
// value 10, both under kind 2.
std::unordered_map<int32_t, TPerkDefinition> buildPerkDefinitionMaps()
{
    return {
        { 10, { { effect(1, { { 105, -30 } }) }, { effect(2, { { 105, 9 } }) } } },
        { 11, { { effect(3, { { 158, 2500 } }) }, { effect(6, { { 158, -300 } }) } } },
        { 12, { { effect(14, { { 59, 5 } }) }, { effect(2, { { 59, 10 } }) } } },
        { 13, { { effect(2, { { 106, 4 } }) }, { effect(6, { { 106, -2 } }) } } },
        { 14, { { effect(1, { { 237, -20 } }) }, { effect(5, { { 237, 1 } }) } } },
        { 18, { { effect(1, { { 124, -20 } }) }, { effect(2, { { 124, 12 } }) } } },
        { 19, { { effect(7, { { 134, -8 } }) }, { effect(6, { { 134, -6 } }) } } },
        { 20, { { effect(5, { { 238, 1 } }) }, { effect(4, { { 238, 4 } }), effect(6, { { 238, -4 } }) } } },
        { 21, { { effect(6, { { 57, -2 } }) }, { effect(2, { { 57, 95 } }) } } },
        { 22, { { effect(7, { { 135, -8 } }) }, { effect(6, { { 135, -6 } }), effect(13, { { 135, 5 } }) } } },
        { 24, { { effect(16, { { 240, 15 } }) }, { effect(2, { { 240, 5 } }) } } },
        { 25, { { effect(2, { { 13, 8 } }) }, { effect(8, { { 13, 15 } }) } } },
        { 26, { { effect(11, { { 244, 1 } }) }, { effect(9, { { 244, 1 } }) } } },
        { 27,
            { { effect(2, { { 24, 12 }, { 119, 10 } }) },
                { effect(6, { { 24, -4 }, { 119, -4 } }), effect(7, { { 24, -4 }, { 119, -4 } }) } } },
        { 29, { { effect(1, { { 84, -10 } }) }, { effect(3, { { 84, 15 } }) } } },
        { 30, { { effect(2, { { 120, 8 } }) }, { effect(14, { { 120, 5 } }) } } },
        { 31, { { effect(15, { { 43, 3 } }) }, { effect(2, { { 43, 15 } }) } } },
        { 32, { { effect(3, { { 82, 8 } }) }, { effect(11, { { 82, 1 } }) } } },
        { 33, { { effect(3, { { 242, 75 } }) }, { effect(6, { { 242, -10 } }) } } },
        { 36, { { effect(12, { { 44, 1 } }) }, { effect(6, { { 44, -6 } }) } } },
    };
}

} // namespace

// These three tables are filled by code at start-up, so an initializer of a global in another
// source file may run before they exist. Their extern declarations in the header give these
// constants external linkage.
const std::array<std::vector<TGemModifierEntry>, BasicModifierCount> gemModifierTable = buildGemModifierTable();
const std::array<TSupremeModifierRow, SupremeModifierCount> supremeModifierTable = buildSupremeModifierTable();
const std::unordered_map<int32_t, TPerkDefinition> perkDefinitionMaps = buildPerkDefinitionMaps();
// A permutation of the keys 0 to 8, indexed by display kind: kind 3 gives key 6, the energy
// resistance.
const std::array<int32_t, 9> basicModifierDisplayKeys{ 0, 3, 4, 6, 5, 1, 2, 8, 7 };

// The returned reference points into the global table and stays valid while that table lives.
const std::vector<TGemModifierEntry>& getBasicModifierEntries(int32_t BasicModifier)
{
    // A negative number turns into a very large unsigned one, so the single upper bound check
    // rejects it too with std::out_of_range.
    checkTableIndex(static_cast<std::size_t>(static_cast<uint32_t>(BasicModifier)), BasicModifierCount);
    return gemModifierTable[BasicModifier];
}

// Adds the values of the entries that match the key. Modifier 42 with key 11 and vocation 2 gives
// 300, while a key the modifier does not change gives 0.
double sumGemModifierValue(int32_t Key, int Vocation, int32_t BasicModifier)
{
    const auto& Entries = getBasicModifierEntries(BasicModifier);
    // This comes after the modifier lookup, so a bad modifier throws whatever the vocation, but a
    // bad vocation just yields 0.
    if (Vocation < 0 || Vocation >= VocationCount) {
        return 0.0;
    }
    double Sum = 0.0;
    for (const auto& Entry : Entries) {
        if (Entry.key == Key) {
            Sum += Entry.values[Vocation];
        }
    }
    return Sum;
}

int32_t supremeModCategory(int32_t Index)
{
    // Throws std::runtime_error, unlike the std::out_of_range of the basic modifier lookup, so
    // callers that catch by type must tell them apart.
    if (Index < 0 || Index >= SupremeModifierCount) {
        throw std::runtime_error("Invalid SupremeMod value");
    }
    if (Index <= 3) {
        return Index;
    }
    // Tests whether a perk is present, not its number: index 5 maps to large perk 0 and still
    // counts as category 5. Index 20 has no perk and gives 4.
    return gems::revelationMasteryLargePerk(Index) ? 5 : 4;
}

namespace gems {

// Covers only the generic numbers 0 to 3; others, negative ones included, give an empty result.
std::optional<double> genericSupremeModifierValue(int32_t Number)
{
    switch (Number) {
    case 0:
        return 0.25;
    case 1:
        return 1.5;
    case 2:
        // The float literal is widened, so the result is about 1.20000005 and does not compare
        // equal to the double 1.2. The same holds for 0.4 below.
        return static_cast<double>(1.2f);
    case 3:
        return static_cast<double>(0.4f);
    default:
        return std::nullopt;
    }
}

// Returns an ELargePerkType number, and the 13 cases reach 0 to 12 once each. The order does not
// follow one formula: 56, 57, 58 give 9, 7, 8, but 73, 74, 75 give 12, 11, 10.
std::optional<int32_t> revelationMasteryLargePerk(int32_t Index)
{
    switch (Index) {
    case 5:
        return 0;
    case 21:
        return 3;
    case 22:
        return 1;
    case 23:
        return 2;
    case 39:
        return 6;
    case 40:
        return 4;
    case 41:
        return 5;
    case 56:
        return 9;
    case 57:
        return 7;
    case 58:
        return 8;
    case 73:
        return 12;
    case 74:
        return 11;
    case 75:
        return 10;
    default:
        return std::nullopt;
    }
}

} // namespace gems

} // namespace skillwheel
