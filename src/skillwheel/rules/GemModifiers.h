#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace skillwheel {

// One entry of a basic modifier: the quantity (key 0..12) it changes and the value per vocation.
struct TGemModifierEntry
{
    int32_t key;
    std::array<double, 4> values;
};

// One row of the supreme modifier table; undefined rows (generic modifiers, revelation masteries) are all zero.
struct TSupremeModifierRow
{
    int32_t spellId;
    int32_t augmentationKind;
    int32_t value;
    bool defined;
};

// One effect of a medium perk's augmentation stage: a kind and its value per spell.
struct TAugmentationEffect
{
    int32_t kind;
    std::map<int32_t, int32_t> spellValues;
};

// The two stages of a spell-augmentation medium perk: one of its tiles full, both full.
struct TPerkDefinition
{
    std::vector<TAugmentationEffect> firstStage;
    std::vector<TAugmentationEffect> secondStage;
};

constexpr int32_t BasicModifierCount = 49;
constexpr int32_t SupremeModifierCount = 76;

extern const std::array<std::vector<TGemModifierEntry>, BasicModifierCount> gemModifierTable;
extern const std::array<TSupremeModifierRow, SupremeModifierCount> supremeModifierTable;
extern const std::unordered_map<int32_t, TPerkDefinition> perkDefinitionMaps;

// The display kinds 0..8 of the resistances, mapped to their keys.
extern const std::array<int32_t, 9> basicModifierDisplayKeys;

const std::vector<TGemModifierEntry>& getBasicModifierEntries(int32_t BasicModifier);
double sumGemModifierValue(int32_t Key, int Vocation, int32_t BasicModifier);
// 0..3 the generic supreme modifiers themselves, 4 spell augmentation, 5 revelation mastery.
int32_t supremeModCategory(int32_t Index);

namespace gems {
std::optional<double> genericSupremeModifierValue(int32_t Number);
std::optional<int32_t> revelationMasteryLargePerk(int32_t Index);
} // namespace gems

} // namespace skillwheel
