/*
 * Fills one row of a skills view from the player's current data, choosing the texts, colours,
 * progress and visibility by the row's type number. Callers hand over the providers through the
 * setters and then call updateEntry for each row they want refreshed; nothing here refreshes rows
 * by itself. updateEntry checks the providers and clears the highlight, updateEntryOfType picks
 * the branch, and the larger cases go on to a method of their own. Those methods dereference the
 * providers without checking them again, so they must be reached through updateEntry.
 */
#include "gamewindow/status/TSkillsWidgetEntryUpdater.h"

#include "cyclopedia/analysers/IExperiencePerHourProvider.h"
#include "cyclopedia/characterinfo/TCombatPlayerStatisticsProvider.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/status/SkillEntryValues.h"
#include "player/IPlayerDataProvider.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/premium/IPremiumStatusProvider.h"
#include "shared/IExperienceGainChangeTracker.h"
#include "shared/text/DurationFormatting.h"

#include <QLocale>

#include <stdexcept>

namespace zarno::gamewindow {

namespace {

using zarno::game::TSkillsWidgetEntryData;

// The locale is fixed to US English, so the digits and separators don't follow the user's system
// settings. It is built once, on the first call.
QString updaterNumber(double Value, char Format, int Precision)
{
    static const QLocale Locale(QLocale::English, QLocale::UnitedStates);
    return Locale.toString(Value, Format, Precision);
}

// Two decimals, none for an exact zero.
QString updaterPercentNumber(double Value)
{
    // The zero test looks at the unrounded value: 0.0 gives "0", 2.5 gives "2.50", and 0.001 still
    // gives "0.00".
    return updaterNumber(Value, 'f', Value == 0.0 ? 0 : 2);
}

// Copies a prepared set of values into the row. Icon, visibility and change highlight are not part
// of the set, so callers that need them set them separately.
void applyValues(TSkillsWidgetEntryData& Entry, const TSkillEntryValues& Values)
{
    Entry.setValueString(Values.valueString);
    Entry.setValueStringColor(Values.valueColorType);
    Entry.setProgressBarValue(Values.progressValue);
    Entry.setProgressBarColor(Values.progressColor);
    Entry.setTooltip(Values.tooltip);
}

// The text id in pWhatId is translated first and then inserted as the third argument. Passing all
// three to one arg() call replaces the placeholders in a single pass, so a percent sign inside an
// inserted text is not taken for a placeholder.
QString xOfYLeftTooltip(qint64 Value, qint64 Maximum, const char* pWhatId)
{
    return qtTrId("x_of_y_foos_left_tooltips").arg(formatGroupedI64(Value), formatGroupedI64(Maximum), qtTrId(pWhatId));
}

} // namespace

// The tracker has no setter: if it is null here, updateEntry does nothing for the whole life of
// this object.
TSkillsWidgetEntryUpdater::TSkillsWidgetEntryUpdater(
    std::shared_ptr<zarno::shared::IExperienceGainChangeTracker> pChangeTracker)
    : m_pChangeTracker(std::move(pChangeTracker))
{
}

TSkillsWidgetEntryUpdater::~TSkillsWidgetEntryUpdater() = default;

// Only stores the provider; rows pick up its data at their next updateEntry. Setting null turns
// updateEntry into a no-op, so rows keep their last contents.
void TSkillsWidgetEntryUpdater::setPlayerDataProvider(
    std::shared_ptr<zarno::game::IPlayerDataProvider> pPlayerDataProvider)
{
    m_pPlayerDataProvider = std::move(pPlayerDataProvider);
}

void TSkillsWidgetEntryUpdater::setExperiencePerHourProvider(
    std::shared_ptr<zarno::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider)
{
    m_pExperiencePerHourProvider = std::move(pExperiencePerHourProvider);
}

// The one optional provider: without it updateEntry carries on and treats the player as not
// premium.
void TSkillsWidgetEntryUpdater::setPremiumStatusProvider(
    std::shared_ptr<zarno::game::IPremiumStatusProvider> pPremiumStatusProvider)
{
    m_pPremiumStatusProvider = std::move(pPremiumStatusProvider);
}

void TSkillsWidgetEntryUpdater::updateEntry(TSkillsWidgetEntryData* pEntry)
{
    if (pEntry == nullptr || !m_pPlayerDataProvider || !m_pExperiencePerHourProvider || !m_pChangeTracker) {
        return;
    }
    const bool IsPremium = m_pPremiumStatusProvider && m_pPremiumStatusProvider->isPremium();
    // Cleared before the dispatch because only the experience gain row sets it again. A highlight
    // from an earlier update therefore lasts no longer than the next one, even if that one ends in
    // the exception below.
    pEntry->setChangeHighlight(false);
    try {
        updateEntryOfType(*pEntry, IsPremium);
    } catch (const std::out_of_range&) {
        // A provider without a record for this row: the row keeps what it showed.
        qCWarning(lcGamewindow) << "No player value for skill row type" << pEntry->skillType();
    }
}

// Relies on updateEntry having checked the player data, rate provider and change tracker.
// Properties a branch doesn't set keep their earlier value; the hitpoints row, for example, never
// gets a progress value here.
void TSkillsWidgetEntryUpdater::updateEntryOfType(TSkillsWidgetEntryData& Entry, bool IsPremium)
{
    const zarno::game::IPlayerDataProvider& PlayerData = *m_pPlayerDataProvider;
    const int Type = Entry.skillType();
    switch (Type) {
    case EntryExperience:
        applyValues(Entry, buildExperienceEntryValues(PlayerData, m_pExperiencePerHourProvider.get()));
        break;
    case EntryLevel:
        Entry.setValueString(formatGroupedI64(PlayerData.getLevel()));
        // The percentage is scaled to a bar value between 0 and 1, while the tooltip gives what is
        // still to go: 37 percent fills the bar to 0.37 and puts 63 in the text.
        Entry.setProgressBarValue(PlayerData.getLevelPercent() / 100.0);
        Entry.setProgressBarColor(QColor(192, 0, 0));
        Entry.setTooltip(
            qtTrId("skill_progress_tooltip").arg(updaterNumber(100 - PlayerData.getLevelPercent(), 'g', 6)));
        break;
    case EntryExperienceGain:
        updateExperienceGainEntry(Entry, IsPremium);
        break;
    case EntryMagicLevel:
    case EntryShielding:
    case EntryDistanceFighting:
    case EntryClubFighting:
    case EntrySwordFighting:
    case EntryAxeFighting:
    case EntryFistFighting:
    case EntryFishing:
        updateSkillEntry(Entry);
        break;
    case EntryHitpoints:
        Entry.setValueString(formatGroupedI64(PlayerData.getHitpoints()));
        Entry.setTooltip(xOfYLeftTooltip(PlayerData.getHitpoints(), PlayerData.getMaxHitpoints(), "hit_points"));
        break;
    case EntryMana:
        Entry.setValueString(formatGroupedI64(PlayerData.getMana()));
        Entry.setTooltip(xOfYLeftTooltip(PlayerData.getMana(), PlayerData.getMaxMana(), "mana"));
        break;
    case EntrySpeed: {
        const zarno::game::TPlayerSpeed Speed = PlayerData.getSpeed();
        Entry.setValueString(formatGroupedI64(Speed.Speed));
        // The colour comes from comparing the current speed with BaseSpeedCopy, not BaseSpeed; the
        // breakdown in the tooltip receives both.
        Entry.setValueStringColor(valueColorType(Speed.Speed, Speed.BaseSpeedCopy));
        Entry.setTooltip(buildSpeedBonusBreakdown(Speed.Speed, Speed.BaseSpeed, Speed.BaseSpeedCopy, QString()));
        break;
    }
    case EntryCapacity:
        updateCapacityEntry(Entry);
        break;
    case EntryFood: {
        const qint64 Seconds = PlayerData.getFoodSeconds();
        Entry.setValueString(zarno::shared::formatHoursMinutes(Seconds));
        // Zero or negative time selects the hungry text, so the split below only sees positive
        // values: 125 seconds become 2 minutes and 5 seconds.
        Entry.setTooltip(Seconds <= 0
                ? qtTrId("food_hungry_tooltip")
                : qtTrId("food_tooltip").arg(qtTrId("time_minutes_and_seconds").arg(Seconds / 60).arg(Seconds % 60)));
        break;
    }
    case EntrySoulpoints:
        Entry.setValueString(formatGroupedI64(PlayerData.getSoulpoints()));
        break;
    case EntryStamina:
        updateStaminaEntry(Entry);
        break;
    case EntryOfflineTraining: {
        const qint32 Minutes = PlayerData.getOfflineTrainingMinutes();
        Entry.setValueString(zarno::shared::formatMinutesSeconds(Minutes));
        // A full bar stands for 720 minutes, which is 12 hours; 180 minutes fill a quarter. The
        // cast comes before the division, as a whole-number division would give 0 for anything
        // below 720.
        Entry.setProgressBarValue(static_cast<float>(Minutes) / 720.0F);
        Entry.setProgressBarColor(QColor(192, 0, 0));
        Entry.setTooltip(qtTrId("offline_training_left_tooltip").arg(zarno::shared::formatHoursAndMinutes(Minutes)));
        break;
    }
    case EntryCriticalHitChance:
    case EntryCriticalExtraDamage:
    case EntryLifeLeech:
    case EntryManaLeech:
        updateCriticalAndLeechEntry(Entry);
        break;
    default:
        // Both tests are ranges over the type numbers, so a type added between the bounds is sent
        // to that method without further changes here. A type outside both ranges leaves the row
        // as it is, apart from the highlight already cleared.
        if (Type >= EntryOnslaught && Type <= EntryTranscendence) {
            updateSpecialCombatEntry(Entry);
        } else if (Type >= EntryCleave && Type <= EntryDamageReflection) {
            updateCombatBonusEntry(Entry);
        }
        break;
    }
}

// Computes the gain once and uses the same result for text, colour, tooltip and change check, so
// the four can't disagree within one update.
void TSkillsWidgetEntryUpdater::updateExperienceGainEntry(TSkillsWidgetEntryData& Entry, bool IsPremium)
{
    const zarno::game::IPlayerDataProvider& PlayerData = *m_pPlayerDataProvider;
    const zarno::game::TSkillValue Gain = computeExperienceGainPercent(PlayerData);
    Entry.setValueString(QStringLiteral("%1%").arg(updaterNumber(Gain.Value, 'g', 6)));
    // 100 percent is the neutral mark the colour is measured against, so 150 counts as raised and
    // 50 as lowered.
    Entry.setValueStringColor(valueColorType(Gain.Value, 100.0));
    Entry.setTooltip(buildExperienceGainTooltip(PlayerData.getExperienceGainFactors(), PlayerData.getStaminaMinutes(),
        IsPremium, Gain, PlayerData.getStoreXpBoostSeconds()));
    // Has to run after updateEntry cleared the highlight, or the result would be overwritten.
    Entry.setChangeHighlight(m_pChangeTracker->hasExperienceGainChanged(Gain.Value));
}

// One path for magic level, shielding, the weapon skills and fishing: the type number selects both
// the values and the icon. m_PrecisePercent is read at each call, so a changed setting shows at
// the row's next update.
void TSkillsWidgetEntryUpdater::updateSkillEntry(TSkillsWidgetEntryData& Entry)
{
    applyValues(Entry, buildSkillEntryValues(*m_pPlayerDataProvider, Entry.skillType(), m_PrecisePercent));
    Entry.setIconSource(skillEntryIconSource(Entry.skillType()));
    Q_EMIT Entry.changed();
}

void TSkillsWidgetEntryUpdater::updateCapacityEntry(TSkillsWidgetEntryData& Entry)
{
    const zarno::game::IPlayerDataProvider& PlayerData = *m_pPlayerDataProvider;
    // The provider counts capacity in hundredths of the unit shown. The whole-number division
    // drops the rest, so 4599 is shown as 45.
    const quint32 Free = static_cast<quint32>(PlayerData.getFreeCapacity()) / 100;
    const quint32 Total = static_cast<quint32>(PlayerData.getTotalCapacity()) / 100;
    const quint32 Base = static_cast<quint32>(PlayerData.getBaseCapacity()) / 100;
    QString Tooltip = xOfYLeftTooltip(Free, Total, "capacity");
    const QString Breakdown = buildCapacityBonusBreakdown(Total, Base, Base, QString());
    // The breakdown goes above the "left" line only when there is one; otherwise the tooltip must
    // not start with an empty line.
    if (!Breakdown.isEmpty()) {
        Tooltip = QStringLiteral("%1\n%2").arg(Breakdown, Tooltip);
    }
    Entry.setTooltip(Tooltip);
    Entry.setValueString(formatGroupedI64(Free));
    // No free capacity takes precedence over the bonus colour. The test uses the divided number,
    // so a raw 99 also counts as zero and the colour agrees with the "0" on display. In the other
    // case the colour compares total with base, not the free amount.
    if (Free == 0) {
        Entry.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_ZERO);
    } else {
        Entry.setValueStringColor(valueColorType(Total, Base));
    }
}

// The number of minutes alone selects the tooltip and colour; the premium status is not consulted.
// The branches test rising upper limits, so their order matters: 840 still belongs to the malus
// range, 2340 to the middle one, and 2341 is the first minute of the top range.
void TSkillsWidgetEntryUpdater::updateStaminaEntry(TSkillsWidgetEntryData& Entry)
{
    const qint32 Minutes = m_pPlayerDataProvider->getStaminaMinutes();
    Entry.setValueString(zarno::shared::formatMinutesSeconds(Minutes));
    // 2520 minutes, or 42 hours, make a full bar; 1260 minutes fill half of it.
    Entry.setProgressBarValue(static_cast<float>(Minutes) / 2520.0F);
    const QString Left = zarno::shared::formatHoursAndMinutes(Minutes);
    if (Minutes <= 0) {
        Entry.setTooltip(qtTrId("no_stamina_left_tooltip"));
        Entry.setProgressBarColor(QColor(255, 0, 0));
    } else if (Minutes <= 840) {
        // The malus range keeps the colour the bar had.
        Entry.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(Left));
    } else if (Minutes <= 2340) {
        Entry.setTooltip(qtTrId("stamina_left_tooltip").arg(Left));
        Entry.setProgressBarColor(QColor(192, 96, 0));
    } else {
        Entry.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(Left));
        Entry.setProgressBarColor(QColor(0, 255, 0));
    }
}

// The row's own skill supplies value and colour, with LoyaltyValue as the mark the colour is
// measured against.
void TSkillsWidgetEntryUpdater::updateCriticalAndLeechEntry(TSkillsWidgetEntryData& Entry)
{
    const zarno::game::IPlayerDataProvider& PlayerData = *m_pPlayerDataProvider;
    const int Type = Entry.skillType();
    const zarno::game::TSkillValue Skill = PlayerData.getSkill(Type);
    Entry.setValueString(updaterPercentNumber(Skill.Value) + QLatin1Char('%'));
    Entry.setValueStringColor(valueColorType(Skill.Value, Skill.LoyaltyValue));
    // The two critical rows share one tooltip that names both chance and extra damage, so both
    // skills are read whichever row is updated. The leech rows mention only their own value.
    if (Type == EntryCriticalHitChance || Type == EntryCriticalExtraDamage) {
        Entry.setTooltip(qtTrId("crit_damage_tooltip")
                             .arg(updaterPercentNumber(PlayerData.getSkill(EntryCriticalHitChance).Value),
                                 updaterPercentNumber(PlayerData.getSkill(EntryCriticalExtraDamage).Value)));
    } else {
        Entry.setTooltip(qtTrId(Type == EntryLifeLeech ? "life_leech_tooltip" : "mana_leech_tooltip")
                             .arg(updaterPercentNumber(Skill.Value)));
    }
}

// The default case takes every type other than 25 to 27, so the range check in updateEntryOfType
// is what keeps foreign types out. The cases are literal numbers: renumbering the entry types
// means changing them here as well.
void TSkillsWidgetEntryUpdater::updateSpecialCombatEntry(TSkillsWidgetEntryData& Entry)
{
    const zarno::game::IPlayerDataProvider& PlayerData = *m_pPlayerDataProvider;
    zarno::game::TSkillValue Record;
    const char* pTooltipId = nullptr;
    switch (Entry.skillType()) {
    case 25:
        Record = PlayerData.getOnslaught();
        pTooltipId = "onslaught_tooltip";
        break;
    case 26:
        Record = PlayerData.getRuse();
        pTooltipId = "ruse_tooltip";
        break;
    case 27:
        Record = PlayerData.getMomentum();
        pTooltipId = "momentum_tooltip";
        break;
    default:
        Record = PlayerData.getTranscendence();
        pTooltipId = "transcendence_tooltip";
        break;
    }
    // Uses two decimals even for zero, so an empty bonus reads "0.00%" here but "0%" in the
    // critical and leech rows. The tooltip reuses the text without the percent sign.
    const QString Value = updaterNumber(Record.Value, 'f', 2);
    Entry.setValueString(Value + QLatin1Char('%'));
    Entry.setValueStringColor(valueColorType(Record.Value, Record.LoyaltyValue));
    Entry.setTooltip(qtTrId(pTooltipId).arg(Value));
}

void TSkillsWidgetEntryUpdater::updateCombatBonusEntry(TSkillsWidgetEntryData& Entry)
{
    // Combat statistics are not read through the general player data interface, so these rows
    // depend on the concrete type of the provider that was set.
    const auto* pStatisticsProvider
        = dynamic_cast<const zarno::cyclopedia::TCombatPlayerStatisticsProvider*>(m_pPlayerDataProvider.get());
    // With another kind of provider the texts are blanked and the row is made visible, which also
    // undoes hiding left over from an earlier zero value.
    if (pStatisticsProvider == nullptr) {
        Entry.setValueString(QString());
        Entry.setTooltip(QString());
        Entry.setEntryVisible(true);
        Q_EMIT Entry.changed();
        return;
    }
    const zarno::cyclopedia::TCombatStatistics& Statistics = pStatisticsProvider->combatStatistics();
    const int Type = Entry.skillType();
    qint32 Value = 0;
    QString ValueText;
    QString Tooltip;
    if (Type == EntryCleave) {
        Value = Statistics.CleavePercent;
        ValueText = formatGroupedI64(Value) + QLatin1Char('%');
        Tooltip = qtTrId("cleave_percent_tooltip").arg(formatGroupedI64(Value));
    } else if (Type == EntryMagicShieldFlat || Type == EntryMagicShieldPercent) {
        Value = Type == EntryMagicShieldFlat ? Statistics.MagicShieldFlatBonus : Statistics.MagicShieldPercentBonus;
        ValueText = formatGroupedI64(Value) + (Type == EntryMagicShieldPercent ? QStringLiteral("%") : QString());
        Tooltip = qtTrId("magic_shield_capacity_tooltip")
                      .arg(formatGroupedI64(Statistics.MagicShieldFlatBonus),
                          formatGroupedI64(Statistics.MagicShieldPercentBonus));
    } else if (Type >= EntryPerfectShotRange1 && Type <= EntryPerfectShotRange5) {
        // Turns the type into a distance from 1 to 5, which requires the five types to be numbered
        // consecutively. EntryPerfectShotRange3 gives Range 3 and reads element 2.
        const int Range = Type - EntryPerfectShotRange1 + 1;
        Value = Statistics.PerfectShotExtraDamage.at(static_cast<std::size_t>(Range - 1));
        ValueText = QLatin1Char('+') + formatGroupedI64(Value);
        Tooltip = qtTrId("perfect_shot_extra_damage_tooltip").arg(formatGroupedI64(Value)).arg(Range);
    } else {
        Value = Statistics.DamageReflection;
        ValueText = formatGroupedI64(Value);
        Tooltip = qtTrId("damage_reflection_tooltip").arg(formatGroupedI64(Value));
    }
    Entry.setValueString(ValueText);
    Entry.setTooltip(Tooltip);
    // A zero bonus hides the row, and the next non-zero value brings it back. Text and tooltip are
    // written in either case, so a row that reappears has current contents.
    Entry.setEntryVisible(Value != 0);
    Q_EMIT Entry.changed();
}

} // namespace zarno::gamewindow
