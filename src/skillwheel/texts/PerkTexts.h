#pragma once

#include "skillwheel/rules/PerkTypes.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace skillwheel {
class TSkillWheel;
}

// The perks of the skill wheel in words: names, effects of points or completed tiles, descriptions with the values
// of the three revelation stages, and the names and values of the stats gems raise. Stateless; every text comes
// from a text identifier, and an input outside the tables reads "dummy_unknown" unless stated otherwise.
namespace zarno::skillwheel {

using ::skillwheel::EBonusStatType;
using ::skillwheel::ELargePerkType;
using ::skillwheel::EMediumPerkType;
using ::skillwheel::EPerkEffectFormat;
using ::skillwheel::ESmallPerkType;

// The two lists of effect texts of a spell augmentation: one tile full, both tiles full.
using TAugmentationEffectTexts = std::array<QStringList, 2>;

QString perkLevelName(int Level);

QString largePerkName(ELargePerkType Perk);
QString largePerkShortDescription(ELargePerkType Perk);
// The description with the values of the three stages, the values of Level highlighted.
QString largePerkDescription(ELargePerkType Perk, int Level);
// The three values with the colour of the current level on its value and dark grey on the others.
QString formatLargePerkEffectValues(
    const QString& First, const QString& Second, const QString& Third, int Level, const QColor& Colour);
QString formatLargePerkEffectValuesHighlighted(
    const QString& First, const QString& Second, const QString& Third, int Level);
// How large perks unlock, with the extra damage and healing of the stages; built once.
QString unlockLargePerkInfo();
QString unlockLargePerkExtraDamageHealingInfo();

QString smallPerkName(ESmallPerkType Perk);
// The effect of Points points of the perk for a vocation (0 Knight .. 3 Druid).
QString smallPerkEffectText(ESmallPerkType Perk, int Points, int Vocation);
QString smallPerkTileInfo(ESmallPerkType Perk, int Vocation);

QString mediumPerkName(EMediumPerkType Perk);
EPerkEffectFormat mediumPerkEffectFormat(EMediumPerkType Perk);
// The effect value of FullTiles completed tiles of the perk; ResistanceHolyDeath has no single value and throws
// std::invalid_argument.
int mediumPerkEffectValue(EMediumPerkType Perk, int FullTiles);
// The effect of the wheel's completed tiles of the perk.
QString mediumPerkEffectText(EMediumPerkType Perk, const ::skillwheel::TSkillWheel& Wheel);
// The name with the effect of one completed tile.
QString mediumPerkNameWithEffect(EMediumPerkType Perk);
QStringList mediumPerkDescription(EMediumPerkType Perk);

QString augmentationPerkName(const char* SpellTextId);
QString vesselResonancePerkName(const QString& DomainName);
TAugmentationEffectTexts augmentationEffectTexts(EMediumPerkType Perk);
QString augmentationEffectDescription(int Spell, int Kind, int Value, bool Short);
// The client's damage types (as damageTypeName numbers them) that a resistance perk covers.
std::vector<int> damageTypesOfResistancePerk(EMediumPerkType Perk);

QString formatPerkEffectValue(EPerkEffectFormat Format, int Value);

QString bonusStatName(EBonusStatType Stat, bool Short);
QString formatBonusStatValue(EBonusStatType Stat, double Value);
QString mitigationPerkInfo(EBonusStatType Stat);

} // namespace zarno::skillwheel
