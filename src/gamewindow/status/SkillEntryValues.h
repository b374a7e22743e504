#pragma once

#include "player/TSkillValue.h"
#include "player/TSkillsWidgetEntryData.h"

#include <QColor>
#include <QString>

namespace zarno::cyclopedia {
class IExperiencePerHourProvider;
}

namespace zarno::game {
class IPlayerDataProvider;
}

// What the skill and status rows show for the player's values: texts, colours, progress and tooltips.
namespace zarno::gamewindow {

using EValueColorType = zarno::game::TSkillsWidgetEntryData::EValueColorType;

// Row types of the skill and status views.
enum ESkillEntryType : int {
    EntryExperience = 1,
    EntryLevel = 2,
    EntryExperienceGain = 3,
    EntryMagicLevel = 4,
    EntryHitpoints = 6,
    EntryMana = 7,
    EntrySpeed = 8,
    EntryCapacity = 9,
    EntryShielding = 10,
    EntryDistanceFighting = 11,
    EntryClubFighting = 12,
    EntrySwordFighting = 13,
    EntryAxeFighting = 14,
    EntryFistFighting = 15,
    EntryFishing = 16,
    EntryFood = 17,
    EntrySoulpoints = 18,
    EntryStamina = 19,
    EntryOfflineTraining = 20,
    EntryCriticalHitChance = 21,
    EntryCriticalExtraDamage = 22,
    EntryLifeLeech = 23,
    EntryManaLeech = 24,
    EntryOnslaught = 25,
    EntryTranscendence = 28,
    EntryCleave = 29,
    EntryMagicShieldFlat = 30,
    EntryMagicShieldPercent = 31,
    EntryPerfectShotRange1 = 32,
    EntryPerfectShotRange5 = 36,
    EntryDamageReflection = 37,
};

struct TSkillEntryValues
{
    QString valueString;
    double progressValue = 0.0;
    QString tooltip;
    QColor progressColor = QColor(192, 0, 0);
    EValueColorType valueColorType = zarno::game::TSkillsWidgetEntryData::DEFAULT;
};

// Above the reference is positive; below it negative, or zero when the value is not above 0.
EValueColorType valueColorType(double Value, double Reference);

// A null provider counts as no measured rate.
TSkillEntryValues buildExperienceEntryValues(const zarno::game::IPlayerDataProvider& PlayerData,
    const zarno::cyclopedia::IExperiencePerHourProvider* pExperiencePerHourProvider);
// The precise form shows the remaining percent with two decimals. Throws std::out_of_range for a type the player
// data has no skill record for.
TSkillEntryValues buildSkillEntryValues(
    const zarno::game::IPlayerDataProvider& PlayerData, int EntryType, bool PrecisePercent);
QString buildSpecialMagicSkillBoostText(const zarno::game::IPlayerDataProvider& PlayerData, int EntryType);
QString skillEntryIconSource(int EntryType);
// "value = base +bonus" and the loyalty part; empty when value and base are equal.
QString buildSkillBonusBreakdown(const zarno::game::TSkillValue& Skill, const QString& Suffix);
QString buildCapacityBonusBreakdown(quint32 Value, quint32 BaseValue, quint32 LoyaltyValue, const QString& Suffix);
QString buildSpeedBonusBreakdown(quint16 Value, quint16 BaseValue, quint16 LoyaltyValue, const QString& Suffix);
QString buildExperienceGainTooltip(const zarno::game::TExperienceGainFactors& Factors, qint32 StaminaMinutes,
    bool IsPremium, const zarno::game::TSkillValue& Gain, qint64 StoreBoostSeconds);
// The gain rate in percent, shaped like a skill record against a base of 100.
zarno::game::TSkillValue computeExperienceGainPercent(const zarno::game::IPlayerDataProvider& PlayerData);

} // namespace zarno::gamewindow
