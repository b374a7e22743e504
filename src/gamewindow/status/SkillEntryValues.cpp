/*
 * Turns raw player values into the strings, progress fractions, colours and tooltips of the status
 * rows. The two entry builders read the player data and fill a TSkillEntryValues; for skills the
 * tooltip is put together from bonus breakdown, progress and, on the magic level row, damage type
 * boosts. The three public breakdown functions share one routine, so skills, capacity and speed
 * explain a value the same way. Experience gain goes two ways from the same kind of factors:
 * computeExperienceGainPercent yields the rate, buildExperienceGainTooltip explains it line by
 * line.
 */
#include "gamewindow/status/SkillEntryValues.h"

#include "cyclopedia/analysers/IExperiencePerHourProvider.h"
#include "player/ExperienceForLevel.h"
#include "player/IPlayerDataProvider.h"
#include "player/tables/DamageTypeNames.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/NumberSearchTexts.h"
#include "shared/net/ImageUrls.h"

#include <QLocale>

namespace zarno::gamewindow {

namespace {

const QLocale& skillEntryLocale()
{
    // A fixed locale groups digits the same way on each system, so 12345 reads 12,345 whatever the
    // user's settings are.
    static const QLocale Locale(QLocale::English, QLocale::UnitedStates);
    return Locale;
}

QString skillEntryNumber(double Value, char Format, int Precision)
{
    return skillEntryLocale().toString(Value, Format, Precision);
}

int roundedPercent(double Fraction)
{
    // Adding one half before the cast rounds non-negative values to the nearest percent. A plain
    // cast would turn 0.29 into 28, since 0.29 * 100.0 lies just below 29.
    return static_cast<int>(Fraction * 100.0 + 0.5);
}

// "value = base", then the bonus beyond the loyalty value and the loyalty bonus, all on whole numbers.
QString buildBreakdown(double Value, double BaseValue, double LoyaltyValue, const QString& Suffix)
{
    // Value 110, base 100 and loyalty value 105 give "110 = 100 +5" and then the loyalty text with
    // +5: 110 - 105 is the bonus, 105 - 100 the loyalty. Equal value and base give no text,
    // whatever the loyalty value is.
    if (Value == BaseValue) {
        return QString();
    }
    QString Text = skillEntryNumber(Value, 'f', 0) + Suffix + QStringLiteral(" = ")
        + skillEntryNumber(BaseValue, 'f', 0) + Suffix;
    const qint64 Bonus = static_cast<qint64>(Value) - static_cast<qint64>(LoyaltyValue);
    if (Bonus != 0) {
        // Only the plus needs adding, as a negative number brings its own minus sign.
        Text += (Bonus > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + formatGroupedI64(Bonus) + Suffix;
    }
    const qint64 Loyalty = static_cast<qint64>(LoyaltyValue) - static_cast<qint64>(BaseValue);
    if (Loyalty != 0) {
        Text += qtTrId("loyalty_bonus")
                    .arg(Loyalty > 0 ? QStringLiteral("+") : QString(), formatGroupedI64(Loyalty), Suffix);
    }
    return Text;
}

} // namespace

EValueColorType valueColorType(double Value, double Reference)
{
    if (Value > Reference) {
        return zarno::game::TSkillsWidgetEntryData::MODIFIER_POSITIVE;
    }
    if (Value < Reference) {
        return Value <= 0 ? zarno::game::TSkillsWidgetEntryData::MODIFIER_ZERO
                          : zarno::game::TSkillsWidgetEntryData::MODIFIER_NEGATIVE;
    }
    return zarno::game::TSkillsWidgetEntryData::DEFAULT;
}

TSkillEntryValues buildExperienceEntryValues(const zarno::game::IPlayerDataProvider& PlayerData,
    const zarno::cyclopedia::IExperiencePerHourProvider* pExperiencePerHourProvider)
{
    // Colours are left at the struct's defaults here; only text, progress and tooltip are set.
    TSkillEntryValues Values;
    const qint64 Experience = PlayerData.getExperience();
    Values.valueString = formatGroupedI64(Experience);
    Values.progressValue = PlayerData.getLevelPercent() / 100.0;

    const qint64 ToLevelUp
        = zarno::game::remainingExperienceForLevel(static_cast<quint16>(PlayerData.getLevel() + 1), Experience);
    const qint64 PerHour
        = pExperiencePerHourProvider ? static_cast<qint64>(pExperiencePerHourProvider->getExperiencePerHour()) : 0;
    const qint64 PerMinute
        = pExperiencePerHourProvider ? static_cast<qint64>(pExperiencePerHourProvider->getExperiencePerMinute()) : 0;
    // Whole minutes: 9000 points at 400 a minute give 22. The divisor has its own test because the
    // branch below looks at PerHour alone.
    const qint64 MinutesToLevelUp = PerMinute > 0 ? ToLevelUp / PerMinute : 0;

    if (PerHour > 0) {
        Values.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                             .arg(formatGroupedI64(ToLevelUp), formatGroupedI64(PerHour),
                                 zarno::shared::formatHoursAndMinutes(static_cast<int>(MinutesToLevelUp)));
    } else {
        Values.tooltip = qtTrId("exp_to_levelup_tooltip").arg(formatGroupedI64(ToLevelUp));
    }
    return Values;
}

TSkillEntryValues buildSkillEntryValues(
    const zarno::game::IPlayerDataProvider& PlayerData, int EntryType, bool PrecisePercent)
{
    const zarno::game::TSkillValue Skill = PlayerData.getSkill(EntryType);
    TSkillEntryValues Values;
    Values.valueString = skillEntryNumber(Skill.Value, 'f', 0);
    Values.progressValue = Skill.Progress / 100.0;

    // The rounded percent decides, so that a skill shown as 100 % reads "almost there" rather than "0 % left".
    const int RoundedPercent = static_cast<int>(Skill.Progress + 0.5);
    // Progress 99.4 rounds to 99 and shows 1 left; 99.6 rounds to 100 and takes the last branch.
    // The precise form skips this rule and shows 0.40 for 99.6.
    if (PrecisePercent) {
        Values.tooltip = qtTrId("skill_progress_tooltip").arg(skillEntryNumber(100.0 - Skill.Progress, 'f', 2));
    } else if (RoundedPercent <= 99) {
        Values.tooltip = qtTrId("skill_progress_tooltip").arg(100 - RoundedPercent);
    } else {
        Values.tooltip = qtTrId("skill_progress_tooltip_almost_there");
    }

    const QString Breakdown = buildSkillBonusBreakdown(Skill, QString());
    if (!Breakdown.isEmpty()) {
        // The two-argument arg inserts both texts in one pass, so a percent sign followed by a
        // digit inside them is not taken for a placeholder.
        Values.tooltip = QStringLiteral("%1\n%2").arg(Breakdown, Values.tooltip);
    }
    const QString Boost = buildSpecialMagicSkillBoostText(PlayerData, EntryType);
    if (!Boost.isEmpty()) {
        Values.tooltip = QStringLiteral("%1\n\n%2").arg(Values.tooltip, Boost);
    }
    Values.progressColor = QColor(0, 192, 0);
    // Comparing with the loyalty value rather than the base keeps a skill raised by loyalty alone
    // in the default colour.
    Values.valueColorType = valueColorType(Skill.Value, Skill.LoyaltyValue);
    return Values;
}

QString buildSpecialMagicSkillBoostText(const zarno::game::IPlayerDataProvider& PlayerData, int EntryType)
{
    const auto& Boosts = PlayerData.getDamageTypeValues();
    // buildSkillEntryValues asks for whatever row type it was given; the empty result tells it to
    // add no boost block.
    if (EntryType != EntryMagicLevel || Boosts.empty()) {
        return QString();
    }
    QString Text = qtTrId("special_magic_skillboost_caption");
    for (const auto& [DamageType, Value] : Boosts) {
        Text += QLatin1Char('\n')
            + qtTrId("special_magic_skillboost_element")
                  .arg(zarno::game::damageTypeName(DamageType), Value > 0 ? QStringLiteral("+") : QString(),
                      QString::number(Value));
    }
    return Text;
}

QString skillEntryIconSource(int EntryType)
{
    int Index = -1;
    switch (EntryType) {
    case EntryExperience:
        Index = 1;
        break;
    case EntryMagicLevel:
        Index = 3;
        break;
    case EntryShielding:
        Index = 7;
        break;
    case EntryDistanceFighting:
        Index = 2;
        break;
    case EntryClubFighting:
        Index = 5;
        break;
    case EntrySwordFighting:
        Index = 4;
        break;
    case EntryAxeFighting:
        Index = 6;
        break;
    case EntryFistFighting:
        Index = 0;
        break;
    case EntryFishing:
        Index = 8;
        break;
    default:
        return qtTrId("");
    }
    return zarno::shared::skillIconUrl(Index);
}

QString buildSkillBonusBreakdown(const zarno::game::TSkillValue& Skill, const QString& Suffix)
{
    return buildBreakdown(Skill.Value, Skill.BaseValue, Skill.LoyaltyValue, Suffix);
}

QString buildCapacityBonusBreakdown(quint32 Value, quint32 BaseValue, quint32 LoyaltyValue, const QString& Suffix)
{
    // Every quint32 fits a double exactly, so the equality test in buildBreakdown stays reliable.
    return buildBreakdown(Value, BaseValue, LoyaltyValue, Suffix);
}

QString buildSpeedBonusBreakdown(quint16 Value, quint16 BaseValue, quint16 LoyaltyValue, const QString& Suffix)
{
    return buildBreakdown(Value, BaseValue, LoyaltyValue, Suffix);
}

QString buildExperienceGainTooltip(const zarno::game::TExperienceGainFactors& Factors, qint32 StaminaMinutes,
    bool IsPremium, const zarno::game::TSkillValue& Gain, qint64 StoreBoostSeconds)
{
    QStringList Lines;
    Lines.append(
        qtTrId("xp_gain_default_tooltip").arg(skillEntryNumber(Gain.Value, 'g', 6)).arg(roundedPercent(Factors.Base)));
    if (Factors.LowLevelBonus > 0) {
        Lines.append(qtTrId("xp_gain_lowlevel_tooltip").arg(roundedPercent(Factors.LowLevelBonus)));
    }
    if (StoreBoostSeconds > 0) {
        // Time left together with a factor of zero means the boost is on hold, so this line gives
        // no remaining time.
        if (Factors.StoreBoost == 0.0) {
            Lines.append(qtTrId("xp_gain_storeboost_paused_tooltip").arg(roundedPercent(Factors.StoreBoost)));
        } else {
            // Rounds up to whole minutes: 60 seconds give 1 and 61 give 2, so a running boost with
            // one second left does not count as 0.
            const int BoostMinutes = static_cast<int>((StoreBoostSeconds + 59) / 60);
            Lines.append(qtTrId("xp_gain_storeboost_running_tooltip")
                             .arg(roundedPercent(Factors.StoreBoost))
                             .arg(zarno::shared::formatMinutesSeconds(BoostMinutes)));
        }
    }
    // Only premium accounts hunt with the bonus, and only in the stamina above 39 hours.
    constexpr qint32 BonusStaminaStart = 2340;
    if (Factors.HuntingFactor > 1.0) {
        // 2400 minutes of stamina leave 60 bonus minutes; at 2340 or less, or without premium, the
        // count is 0.
        const int BonusMinutes
            = IsPremium && StaminaMinutes > BonusStaminaStart ? StaminaMinutes - BonusStaminaStart : 0;
        Lines.append(qtTrId("xp_gain_hunting_bonus_tooltip")
                         .arg(skillEntryNumber(Factors.HuntingFactor, 'g', 2))
                         .arg(zarno::shared::formatMinutesSeconds(BonusMinutes)));
    } else if (Factors.HuntingFactor < 1.0) {
        Lines.append(qtTrId("xp_gain_hunting_malus_tooltip").arg(skillEntryNumber(Factors.HuntingFactor, 'g', 2)));
    }
    return Lines.join(QLatin1Char('\n'));
}

zarno::game::TSkillValue computeExperienceGainPercent(const zarno::game::IPlayerDataProvider& PlayerData)
{
    const zarno::game::TExperienceGainFactors& Factors = PlayerData.getExperienceGainFactors();
    // The boosts add to the base and the hunting factor multiplies the sum: base 1.0, store boost
    // 0.5 and hunting factor 1.5 give 225.
    const double Gain = (Factors.Base + Factors.LowLevelBonus + Factors.StoreBoost) * Factors.HuntingFactor * 100.0;
    return { Gain, 100.0, 100.0, 0.0 };
}

} // namespace zarno::gamewindow
