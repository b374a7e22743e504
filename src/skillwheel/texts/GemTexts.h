#pragma once

#include "skillwheel/rules/GemModifiers.h"

#include <QString>

#include <vector>

// Gems, their modifiers and the vessels in words. Stateless; a supreme modifier above 75 passes on the rules'
// "Invalid SupremeMod value" error.
namespace zarno::skillwheel {

// One line per entry: the value of the vocation (0 Knight .. 3 Druid) and the stat's name.
QString basicModEffectText(const std::vector<::skillwheel::TGemModifierEntry>& Entries, int Vocation);
QString supremeModName(int SupremeModifier, bool LongForm, bool WithShortForm);
// Spell augmentations and revelation masteries have a name besides their effect.
bool supremeModHasName(int SupremeModifier);
QString supremeModValueText(int SupremeModifier, double Value);
QString supremeModEffectText(int SupremeModifier);
QString vesselActivationText(int Level, bool Plural);
// The skill wheel numbers damage types its own way: 0 physical, 1 holy, 2 death, 3 fire, 4 earth, 5 ice,
// 6 energy, 7 mana drain, 8 life drain.
QString skillWheelDamageTypeName(int DamageType);
QString vesselMatchesGemBonusInformation();

} // namespace zarno::skillwheel
