/*
 * Sets player data by hand and compares the texts, colours and progress values that the skill rows
 * derive from it. Some tests call the builder functions directly, others go through the row
 * updater, which reads the same player data object and writes its results into a row. The
 * installed test translator makes a text readable as its id with the arguments in parentheses,
 * separated by bars, so an expectation fixes both the choice of text and its numbers. The player
 * data has to be set before the builder or the updater runs.
 */
#include "TStatusTextTranslator.h"

#include "cyclopedia/analysers/IExperiencePerHourProvider.h"
#include "cyclopedia/analysers/TNullExperiencePerHourProvider.h"
#include "gamewindow/status/SkillEntryValues.h"
#include "gamewindow/status/TSkillsWidgetEntryUpdater.h"
#include "player/ExperienceForLevel.h"
#include "player/TPlayerData.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/premium/IPremiumStatusProvider.h"
#include "shared/TExperienceGainChangeTracker.h"
#include "shared/TNullExperienceGainChangeTracker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

using zarno::game::TPlayerData;
using zarno::game::TSkillsWidgetEntryData;
using zarno::gamewindow::TSkillsWidgetEntryUpdater;

namespace {

// Answers with the two numbers it was given and derives neither from the other, so a test can pair
// an hourly rate with a minute rate of 0.
class TFixedExperienceRates : public zarno::cyclopedia::IExperiencePerHourProvider
{
public:
    TFixedExperienceRates(double PerHour, double PerMinute)
        : m_PerHour(PerHour)
        , m_PerMinute(PerMinute)
    {
    }
    double getExperiencePerHour() const override { return m_PerHour; }
    double getExperiencePerMinute() const override { return m_PerMinute; }

private:
    double m_PerHour;
    double m_PerMinute;
};

class TFixedPremium : public zarno::game::IPremiumStatusProvider
{
public:
    explicit TFixedPremium(bool Premium)
        : m_Premium(Premium)
    {
    }
    bool isPremium() const override { return m_Premium; }

private:
    bool m_Premium;
};

// Holds one player data object that the tests change and the updater reads, so a change shows in
// the next update without being handed over again.
class SkillEntryValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A translator counts for the whole application, so TearDown takes it out again before the
        // fixture that owns it is destroyed.
        QCoreApplication::installTranslator(&m_Translator);
        m_Updater.setPlayerDataProvider(m_pPlayerData);
        m_Updater.setExperiencePerHourProvider(std::make_shared<zarno::shared::TNullExperiencePerHourProvider>());
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Makes a new row on each call, so a value left from an earlier update cannot pass for a fresh
    // one. The caller owns the row.
    std::unique_ptr<TSkillsWidgetEntryData> updatedRow(int Type)
    {
        auto pRow = std::make_unique<TSkillsWidgetEntryData>(Type, TSkillsWidgetEntryData::NONE);
        m_Updater.updateEntry(pRow.get());
        return pRow;
    }

    gamewindowtest::TStatusTextTranslator m_Translator;
    std::shared_ptr<TPlayerData> m_pPlayerData = std::make_shared<TPlayerData>();
    // The tracker lives as long as the updater, which lets a second update within one test tell an
    // unchanged gain from a new one.
    TSkillsWidgetEntryUpdater m_Updater { std::make_shared<zarno::shared::TExperienceGainChangeTracker>() };
};

TEST_F(SkillEntryValuesTest, ExperienceStillNeededFollowsTheLevelFormula)
{
    // With no experience yet, the remainder is the level's whole total. The totals fit 50 / 3 *
    // (L^3 - 6 * L^2 + 17 * L - 12): for level 8 that is 252 * 50 / 3 = 4200.
    const std::pair<quint16, qint64> Totals[] = { { 1, 0 }, { 2, 100 }, { 5, 800 }, { 8, 4200 }, { 100, 15694800 } };
    for (const auto& [Level, Total] : Totals) {
        EXPECT_EQ(zarno::game::remainingExperienceForLevel(Level, 0), Total) << Level;
    }
    // 4200 - 5000 would be -800; a level already passed needs 0 points, not a negative number.
    EXPECT_EQ(zarno::game::remainingExperienceForLevel(8, 5000), 0);
}

TEST_F(SkillEntryValuesTest, TheExperienceTooltipNamesTheTimeOnlyWithAMeasuredRate)
{
    // The tooltip counts towards the level after the current one: level 8 takes 4,200 points,
    // 1,000 are there, so 3,200 remain.
    m_pPlayerData->setLevel(7);
    m_pPlayerData->setExperience(1000);
    m_pPlayerData->setLevelPercent(40);
    const auto NoRate = zarno::gamewindow::buildExperienceEntryValues(*m_pPlayerData, nullptr);
    EXPECT_EQ(NoRate.valueString, QStringLiteral("1,000"));
    // The level percent runs to 100, the progress value to 1: 40 becomes 0.4.
    EXPECT_DOUBLE_EQ(NoRate.progressValue, 0.4);
    EXPECT_EQ(NoRate.tooltip, QStringLiteral("exp_to_levelup_tooltip(3,200)"));
    EXPECT_EQ(NoRate.progressColor, QColor(192, 0, 0));

    const TFixedExperienceRates Rates(6000.0, 100.0);
    // 3,200 points at 100 a minute take 32 minutes, hence 0 hours and 32 minutes.
    EXPECT_EQ(zarno::gamewindow::buildExperienceEntryValues(*m_pPlayerData, &Rates).tooltip,
        QStringLiteral("exp_to_levelup_progress_tooltip(3,200|6,000|time_hours_and_minutes(0|32))"));
    // A rate per hour without one per minute cannot say when: zero hours and minutes.
    const TFixedExperienceRates HourOnly(6000.0, 0.0);
    EXPECT_EQ(zarno::gamewindow::buildExperienceEntryValues(*m_pPlayerData, &HourOnly).tooltip,
        QStringLiteral("exp_to_levelup_progress_tooltip(3,200|6,000|time_hours_and_minutes(0|0))"));
}

TEST_F(SkillEntryValuesTest, SkillPercentTooltips)
{
    struct TCase
    {
        double Percent;
        bool Precise;
        QString Expected;
    };
    // The tooltip names what is left. In whole percent, 100 - 99.4 = 0.6 rounds to 1, while 100 -
    // 99.6 = 0.4 would round to 0 and gets a text without a number. The precise form keeps two
    // decimals and can still say 0.40.
    const TCase Cases[] = {
        { 30.0, false, QStringLiteral("skill_progress_tooltip(70)") },
        { 99.4, false, QStringLiteral("skill_progress_tooltip(1)") },
        { 99.6, false, QStringLiteral("skill_progress_tooltip_almost_there") },
        { 99.6, true, QStringLiteral("skill_progress_tooltip(0.40)") },
    };
    for (const TCase& Case : Cases) {
        // Value, base and loyalty value are equal, so no bonus breakdown gets in front of the
        // progress text.
        m_pPlayerData->setSkill(TPlayerData::SKILL_SWORD, 80, 80, 80, Case.Percent);
        // 13 is the row type of the skill set above as SKILL_SWORD; the two have to name the same
        // skill, or the row would read another one's percent.
        const auto Values = zarno::gamewindow::buildSkillEntryValues(*m_pPlayerData, 13, Case.Precise);
        EXPECT_EQ(Values.tooltip, Case.Expected) << Case.Percent << " " << Case.Precise;
        EXPECT_EQ(Values.progressColor, QColor(0, 192, 0));
    }
}

TEST_F(SkillEntryValuesTest, BonusBreakdownAndValueColour)
{
    struct TCase
    {
        double Value;
        double Base;
        double Loyalty;
        QString Breakdown;
        TSkillsWidgetEntryData::EValueColorType Colour;
    };
    // The breakdown splits the value into base, the step from loyalty value to value, and the step
    // from base to loyalty value: 85 = 80 + (85 - 82) + (82 - 80). A part worth nothing is left
    // out, and with all three equal there is no text. A value of 0 has a colour of its own,
    // although 0 is also below its base of 10.
    const TCase Cases[] = {
        { 85, 80, 82, QStringLiteral("85 = 80 +3loyalty_bonus(+|2|)"), TSkillsWidgetEntryData::MODIFIER_POSITIVE },
        { 80, 80, 80, QString(), TSkillsWidgetEntryData::DEFAULT },
        { 75, 80, 82, QStringLiteral("75 = 80 -7loyalty_bonus(+|2|)"), TSkillsWidgetEntryData::MODIFIER_NEGATIVE },
        { 0, 10, 10, QStringLiteral("0 = 10 -10"), TSkillsWidgetEntryData::MODIFIER_ZERO },
    };
    for (const TCase& Case : Cases) {
        m_pPlayerData->setSkill(TPlayerData::SKILL_CLUB, Case.Value, Case.Base, Case.Loyalty, 50.0);
        EXPECT_EQ(zarno::gamewindow::buildSkillBonusBreakdown(m_pPlayerData->getSkill(12), QString()), Case.Breakdown)
            << Case.Value;
        const auto Values = zarno::gamewindow::buildSkillEntryValues(*m_pPlayerData, 12, false);
        EXPECT_EQ(Values.valueColorType, Case.Colour) << Case.Value;
        // The breakdown takes a line of its own above the progress text, and without one there
        // must be no empty first line.
        const QString Expected = Case.Breakdown.isEmpty()
            ? QStringLiteral("skill_progress_tooltip(50)")
            : Case.Breakdown + QStringLiteral("\nskill_progress_tooltip(50)");
        EXPECT_EQ(Values.tooltip, Expected) << Case.Value;
    }
    // The unit follows each of the numbers, and thousands are grouped. Base and loyalty value are
    // equal here, so the loyalty part is missing.
    EXPECT_EQ(zarno::gamewindow::buildSpeedBonusBreakdown(1200, 1000, 1000, QStringLiteral("x")),
        QStringLiteral("1,200x = 1,000x +200x"));
}

TEST_F(SkillEntryValuesTest, MagicLevelNamesItsElementBoosts)
{
    m_pPlayerData->setSkill(TPlayerData::SKILL_MAGIC_LEVEL, 50, 50, 50, 10.0);
    // Each pair is an element and its boost. The plus sign is an argument of its own, left empty
    // for a negative number, which brings its minus along.
    m_pPlayerData->setDamageTypeValues({ { 1, 2 }, { 4, -1 } });
    EXPECT_EQ(zarno::gamewindow::buildSkillEntryValues(*m_pPlayerData, 4, false).tooltip,
        QStringLiteral("skill_progress_tooltip(90)\n\nspecial_magic_skillboost_caption\n"
                       "special_magic_skillboost_element(damagetype_fire|+|2)\n"
                       "special_magic_skillboost_element(damagetype_ice||-1)"));
    // The same player data gives row type 13 no boost text; the boosts belong to the magic level
    // row.
    EXPECT_TRUE(zarno::gamewindow::buildSpecialMagicSkillBoostText(*m_pPlayerData, 13).isEmpty());
    // Goes through the updater this time, which also fills the icon and the value that the tooltip
    // check above does not cover.
    auto pRow = updatedRow(4);
    EXPECT_EQ(pRow->iconSource(), QStringLiteral("image://skills-icons/3"));
    EXPECT_EQ(pRow->valueString(), QStringLiteral("50"));
}

TEST_F(SkillEntryValuesTest, CapacityRowColourAndTooltip)
{
    struct TCase
    {
        qint32 Free;
        qint32 Total;
        qint32 Base;
        TSkillsWidgetEntryData::EValueColorType Colour;
        QString Tooltip;
    };
    // Capacities are held in hundredths: 50000 reads 500 and 12345 reads 123, the rest cut off.
    // The colour compares total with base, not the free amount, except that nothing free gives the
    // zero colour even where the total is above its base.
    const TCase Cases[] = {
        { 0, 50000, 40000, TSkillsWidgetEntryData::MODIFIER_ZERO,
            QStringLiteral("500 = 400 +100\nx_of_y_foos_left_tooltips(0|500|capacity)") },
        { 12345, 50000, 40000, TSkillsWidgetEntryData::MODIFIER_POSITIVE,
            QStringLiteral("500 = 400 +100\nx_of_y_foos_left_tooltips(123|500|capacity)") },
        { 12345, 30000, 40000, TSkillsWidgetEntryData::MODIFIER_NEGATIVE,
            QStringLiteral("300 = 400 -100\nx_of_y_foos_left_tooltips(123|300|capacity)") },
        { 12345, 40000, 40000, TSkillsWidgetEntryData::DEFAULT,
            QStringLiteral("x_of_y_foos_left_tooltips(123|400|capacity)") },
    };
    for (const TCase& Case : Cases) {
        m_pPlayerData->setFreeCapacity(Case.Free);
        m_pPlayerData->setTotalCapacity(Case.Total);
        m_pPlayerData->setBaseCapacity(Case.Base);
        auto pRow = updatedRow(9);
        EXPECT_EQ(pRow->valueStringColor(), Case.Colour) << Case.Free << " " << Case.Total;
        EXPECT_EQ(pRow->tooltip(), Case.Tooltip) << Case.Free << " " << Case.Total;
        // The row's value is the free capacity; the total appears in the tooltip alone.
        EXPECT_EQ(pRow->valueString(), QString::number(Case.Free / 100));
    }
}

TEST_F(SkillEntryValuesTest, StaminaRanges)
{
    struct TCase
    {
        qint32 Minutes;
        QString Tooltip;
        QColor Colour;
    };
    // A colour that none of the ranges uses, so finding it after the update proves that the
    // updater left the bar's colour alone.
    const QColor Kept(1, 2, 3);
    // The cases sit on the edges: 840 minutes are exactly 14 hours and still count as the malus
    // range, 841 is the first minute above it. 2341 is 39 hours and 1 minute and already has the
    // premium text.
    const TCase Cases[] = {
        { 0, QStringLiteral("no_stamina_left_tooltip"), QColor(255, 0, 0) },
        { 840, QStringLiteral("stamina_left_malus_tooltip(time_hours_and_minutes(14|0))"), Kept },
        { 841, QStringLiteral("stamina_left_tooltip(time_hours_and_minutes(14|1))"), QColor(192, 96, 0) },
        { 2341, QStringLiteral("stamina_left_premium_tooltip(time_hours_and_minutes(39|1))"), QColor(0, 255, 0) },
    };
    for (const TCase& Case : Cases) {
        m_pPlayerData->setStaminaMinutes(Case.Minutes);
        TSkillsWidgetEntryData Row(19, TSkillsWidgetEntryData::NONE);
        // Has to come before the update, which would otherwise have no earlier colour to keep.
        Row.setProgressBarColor(Kept);
        m_Updater.updateEntry(&Row);
        EXPECT_EQ(Row.tooltip(), Case.Tooltip) << Case.Minutes;
        EXPECT_EQ(Row.progressBarColor(), Case.Colour) << Case.Minutes;
        // A full bar stands for 2520 minutes, which is 42 hours.
        EXPECT_FLOAT_EQ(Row.progressBarValue(), Case.Minutes / 2520.0F);
    }
    // The player data still holds the 2341 minutes of the last case: 39 * 60 + 1.
    EXPECT_EQ(updatedRow(19)->valueString(), QStringLiteral("39:01"));
}

TEST_F(SkillEntryValuesTest, TheGainRowHighlightsOnceAfterEachChange)
{
    m_pPlayerData->setExperienceGainFactors(1.5, 0.0, 0.0, 1.0);
    // The test keeps one row for both updates, because the second one must take the highlight away
    // again.
    TSkillsWidgetEntryData Row(3, TSkillsWidgetEntryData::NONE);
    m_Updater.updateEntry(&Row);
    EXPECT_EQ(Row.valueString(), QStringLiteral("150%"));
    EXPECT_EQ(Row.valueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    EXPECT_EQ(Row.tooltip(), QStringLiteral("xp_gain_default_tooltip(150|150)"));
    EXPECT_TRUE(Row.changeHighlight());
    // The gain is still 150%, so the tracker reports no change and the flag goes back to false.
    m_Updater.updateEntry(&Row);
    EXPECT_FALSE(Row.changeHighlight());

    zarno::gamewindow::TSkillsWidgetEntryUpdater Quiet(
        std::make_shared<zarno::shared::TNullExperienceGainChangeTracker>());
    // An updater built in the test does not pass through SetUp and needs its providers given here.
    Quiet.setPlayerDataProvider(m_pPlayerData);
    Quiet.setExperiencePerHourProvider(std::make_shared<zarno::shared::TNullExperiencePerHourProvider>());
    TSkillsWidgetEntryData QuietRow(3, TSkillsWidgetEntryData::NONE);
    Quiet.updateEntry(&QuietRow);
    EXPECT_FALSE(QuietRow.changeHighlight());
}

TEST_F(SkillEntryValuesTest, GainTooltipLines)
{
    zarno::game::TExperienceGainFactors Factors;
    Factors.Base = 1.0;
    Factors.LowLevelBonus = 0.5;
    Factors.StoreBoost = 0.5;
    Factors.HuntingFactor = 1.5;
    // The first line of the tooltip takes its two numbers from this value, not from the factors:
    // it stays at 300 and 100 below while the factors change.
    const zarno::game::TSkillValue Gain { 300.0, 100.0, 100.0, 0.0 };
    // The boost's 3601 seconds are 60 minutes and 1 second and read 01:01, so a started minute
    // counts in full. The 2400 stamina minutes leave 01:00 of bonus, which fits a bonus range that
    // starts above 2340 minutes.
    EXPECT_EQ(zarno::gamewindow::buildExperienceGainTooltip(Factors, 2400, true, Gain, 3601),
        QStringLiteral("xp_gain_default_tooltip(300|100)\nxp_gain_lowlevel_tooltip(50)\n"
                       "xp_gain_storeboost_running_tooltip(50|01:01)\nxp_gain_hunting_bonus_tooltip(1.5|01:00)"));
    // Without premium the bonus time is nothing; a paused boost names its factor 0.
    Factors.StoreBoost = 0.0;
    // A low level bonus of 0 drops its line altogether, unlike the store boost, which has 60
    // seconds left and is named as paused.
    Factors.LowLevelBonus = 0.0;
    EXPECT_EQ(zarno::gamewindow::buildExperienceGainTooltip(Factors, 2400, false, Gain, 60),
        QStringLiteral("xp_gain_default_tooltip(300|100)\nxp_gain_storeboost_paused_tooltip(0)\n"
                       "xp_gain_hunting_bonus_tooltip(1.5|00:00)"));
    // A factor below 1 changes the hunting line to the malus text, which has no time. With 0
    // seconds left the store boost line is gone as well.
    Factors.HuntingFactor = 0.5;
    EXPECT_EQ(zarno::gamewindow::buildExperienceGainTooltip(Factors, 100, false, Gain, 0),
        QStringLiteral("xp_gain_default_tooltip(300|100)\nxp_gain_hunting_malus_tooltip(0.5)"));
}

TEST_F(SkillEntryValuesTest, RowsWithoutProvidersOrValuesStayAsTheyWere)
{
    TSkillsWidgetEntryUpdater NoData(std::make_shared<zarno::shared::TExperienceGainChangeTracker>());
    TSkillsWidgetEntryData Row(18, TSkillsWidgetEntryData::NONE);
    // Listens from before the update: without player data the updater must not touch the row, so
    // not even one change may be signalled.
    QSignalSpy Changed(&Row, &TSkillsWidgetEntryData::changed);
    NoData.updateEntry(&Row);
    EXPECT_EQ(Changed.count(), 0);

    // No combat statistics with the own player data: empty texts, the row stays visible.
    auto pCleave = updatedRow(29);
    EXPECT_TRUE(pCleave->valueString().isEmpty());
    EXPECT_TRUE(pCleave->entryVisible());
    EXPECT_TRUE(updatedRow(5)->valueString().isEmpty());

    // A zero is written without decimals, unlike the 25.50% further down.
    m_pPlayerData->setSkill(TPlayerData::SKILL_LIFE_LEECH, 0, 0, 0, 0);
    EXPECT_EQ(updatedRow(23)->valueString(), QStringLiteral("0%"));
    // The critical row joins two skills: its value is the extra damage, its tooltip names chance
    // and damage. The value of 10 differs from the base of 5, which shows that the tooltip takes
    // the value.
    m_pPlayerData->setSkill(TPlayerData::SKILL_CRITICAL_HIT_CHANCE, 10, 5, 5, 0);
    m_pPlayerData->setSkill(TPlayerData::SKILL_CRITICAL_EXTRA_DAMAGE, 25.5, 25.5, 25.5, 0);
    auto pCritical = updatedRow(22);
    EXPECT_EQ(pCritical->valueString(), QStringLiteral("25.50%"));
    EXPECT_EQ(pCritical->tooltip(), QStringLiteral("crit_damage_tooltip(10.00|25.50)"));
}

} // namespace
