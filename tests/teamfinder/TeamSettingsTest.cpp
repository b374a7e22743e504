/*
 * Checks the team settings as a form sees them: text typed into fields, validated, then turned
 * into team parameters and loaded back from them. The settings own a start time manager, which is
 * tested both through them and alone. It keeps a stored time apart from the wish to start at once,
 * and the number 1 stands for that wish in the parameters. Since picked times are local, the tests
 * pin the time zone, and where the current time matters they also supply a clock.
 */
#include "support/TManualClock.h"
#include "support/TScopedClientLocale.h"
#include "teamfinder/TTeamParameters.h"
#include "teamfinder/TTeamSettings.h"
#include "teamfinder/TTeamStartTimeManager.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <ctime>
#include <memory>

namespace {

using zarno::teamfinder::TTeamParameters;
using zarno::teamfinder::TTeamSettings;
using zarno::teamfinder::TTeamStartTimeManager;

class TeamSettingsTest : public ::testing::Test
{
protected:
    // Start times are picked in the local time of a fixed zone with daylight-saving time, the machine's zone again
    // after each test.
    testsupport::TScopedClientLocale m_ClientLocale { "Europe/Berlin" };

    // Reads the day and time in the zone that is set at the moment of the call. With the zone
    // above, 2026-07-14 20:15 is two hours ahead of UTC and gives the seconds of 18:15 UTC.
    static quint32 localSeconds(const QDate& Day, const QTime& Time)
    {
        return static_cast<quint32>(QDateTime(Day, Time, Qt::LocalTime).toSecsSinceEpoch());
    }

    // Declared after the locale, so the fixed zone is in force before the settings are built and
    // until they are gone.
    TTeamSettings m_Settings;
};

} // namespace

TEST_F(TeamSettingsTest, TypedNumbersReadBackAsTheViewShowsThem)
{
    struct TRow
    {
        const char* name;
        void (TTeamSettings::*write)(const QString&);
        QString (TTeamSettings::*read)() const;
        QString typed;
        QString shown;
    };
    const TRow Rows[] = {
        { "a non-numeric level is no limit", &TTeamSettings::setMinLevel, &TTeamSettings::minLevel, "abc", "" },
        { "a level", &TTeamSettings::setMaxLevel, &TTeamSettings::maxLevel, "250", "250" },
        { "a non-numeric size is 0", &TTeamSettings::setTeamSize, &TTeamSettings::teamSize, "many", "0" },
        { "an empty size is not set", &TTeamSettings::setTeamSize, &TTeamSettings::teamSize, "", "" },
        { "free slots", &TTeamSettings::setFreeSlots, &TTeamSettings::freeSlots, "3", "3" },
    };
    // The rows share one settings object and build on each other: the empty size comes after
    // "many" was stored as 0, so it has to undo that value. The last row leaves free slots at 3.
    for (const TRow& Row : Rows) {
        (m_Settings.*Row.write)(Row.typed);
        EXPECT_EQ((m_Settings.*Row.read)(), Row.shown) << Row.name;
    }

    // Free slots go from 3 to 4, which is announced. The second 4 is no change, and a knight is
    // already wanted by default, so neither adds a signal.
    QSignalSpy Changed(&m_Settings, &TTeamSettings::changed);
    m_Settings.setFreeSlots(QStringLiteral("4"));
    m_Settings.setFreeSlots(QStringLiteral("4"));
    m_Settings.setKnightNeeded(true);
    EXPECT_EQ(Changed.count(), 1) << "only a new value is announced";
}

TEST_F(TeamSettingsTest, ValidationReportsItsErrorsInAFixedOrder)
{
    struct TRow
    {
        const char* name;
        quint32 accepted;
        QString minLevel;
        QString maxLevel;
        QString teamSize;
        QString freeSlots;
        bool immediately;
        QStringList errors;
    };
    // The accepted members count as well as the leader. In the last row 80 is above 40, 3 free
    // slots + 1 accepted + the leader make 5 for 3 places, and there is neither a time nor an
    // immediate start. One accepted member does fit into 3 places, so the size error is absent.
    const TRow Rows[] = {
        { "the leader takes a place: 5 < 5 + 1", 0, "", "", "5", "5", true, { "teamfinder_freespots_error" } },
        { "four free slots fit", 0, "", "", "5", "4", true, {} },
        { "more accepted than places", 3, "", "", "2", "", true, { "teamfinder_teamsize_error" } },
        { "no maximum level is no range error", 0, "500", "", "", "", true, {} },
        { "a level over 16 bits passes", 0, "70000", "", "", "", true, {} },
        { "all but the size error", 1, "80", "40", "3", "3", false,
            { "teamfinder_levelrange_error", "teamfinder_freespots_error", "teamfinder_starttime_error" } },
    };
    for (const TRow& Row : Rows) {
        // A fresh object for each row keeps earlier input out of the result.
        TTeamSettings Settings;
        Settings.setMinLevel(Row.minLevel);
        Settings.setMaxLevel(Row.maxLevel);
        Settings.setTeamSize(Row.teamSize);
        Settings.setFreeSlots(Row.freeSlots);
        Settings.startTimeManager().setStartImmediately(Row.immediately);
        EXPECT_EQ(Settings.validate(Row.accepted), Row.errors) << Row.name;
    }
}

TEST_F(TeamSettingsTest, TheParametersGetTheLow16BitsAndTheChosenVocations)
{
    // 70000 - 65536 = 4464, the level expected below.
    m_Settings.setMinLevel(QStringLiteral("70000"));
    // Without knight and sorcerer the vocations 2 and 4 remain, so these two are numbers 1 and 3.
    m_Settings.setKnightNeeded(false);
    m_Settings.setSorcererNeeded(false);
    TTeamParameters Parameters;
    // The settings hold no activity. It is put in beforehand to show that filling the parameters
    // leaves it as it was.
    Parameters.activity = zarno::teamfinder::TQuestTeamActivity { 12 };
    m_Settings.toParameters(Parameters);
    EXPECT_EQ(Parameters.minimumLevel, 4464);
    EXPECT_EQ(Parameters.vocations, (std::set<quint8> { 2, 4 }));
    EXPECT_EQ(Parameters.teamSize, TTeamParameters::NotSet);
    EXPECT_EQ(Parameters.startTime, 1u) << "the defaults start at once";
    EXPECT_TRUE(Parameters.includeParty);
    EXPECT_EQ(Parameters.activity, zarno::teamfinder::TTeamActivity(zarno::teamfinder::TQuestTeamActivity { 12 }));
}

TEST_F(TeamSettingsTest, LoadingParametersClearsIncludePartyAndKeepsTheImmediateFlag)
{
    TTeamParameters Parameters;
    Parameters.maximumLevel = 90;
    Parameters.vocations = { 1 };
    Parameters.teamSize = 4;
    Parameters.startTime = 1;
    Parameters.includeParty = true;
    // Stores a real time first, so the missing hour below proves that loading a start time of 1
    // clears it. The spy comes afterwards and counts the loading alone, which sends one signal for
    // the several values it changes.
    m_Settings.startTimeManager().setStartTime(1780000000);
    QSignalSpy Changed(&m_Settings, &TTeamSettings::changed);
    m_Settings.setFromParameters(Parameters);

    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(m_Settings.includeParty());
    EXPECT_EQ(m_Settings.maxLevel(), QStringLiteral("90"));
    EXPECT_TRUE(m_Settings.knightNeeded());
    EXPECT_FALSE(m_Settings.druidNeeded());
    EXPECT_EQ(m_Settings.teamSize(), QStringLiteral("4"));
    EXPECT_EQ(m_Settings.freeSlots(), QString());
    EXPECT_TRUE(m_Settings.startTimeManager().startImmediately());
    EXPECT_EQ(m_Settings.startTimeManager().hour(), -1) << "start at once shows no time";
}

TEST_F(TeamSettingsTest, APickedTimeOfDayThatHasPassedIsTomorrows)
{
    struct TRow
    {
        const char* name;
        QTime now;
        QDate expectedDay;
    };
    const QDate Today(2026, 7, 14);
    const TRow Rows[] = {
        { "10:00 at 11:30 is tomorrow", QTime(11, 30), Today.addDays(1) },
        { "10:00 at 09:59 is today", QTime(9, 59), Today },
    };
    for (const TRow& Row : Rows) {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        pClock->dateTime = QDateTime(Today, Row.now, Qt::LocalTime);
        TTeamStartTimeManager Manager;
        // The day is chosen by comparing the picked time with the clock, so the clock has to be in
        // place before setTime().
        Manager.setClockService(pClock);
        QSignalSpy Changed(&Manager, &TTeamStartTimeManager::timeChanged);
        Manager.setTime(10, 0);
        EXPECT_EQ(Manager.getStartTime(), localSeconds(Row.expectedDay, QTime(10, 0))) << Row.name;
        EXPECT_EQ(Manager.hour(), 10) << Row.name;
        EXPECT_EQ(Manager.minute(), 0) << Row.name;
        EXPECT_EQ(Changed.count(), 1) << Row.name;
    }

    // An hour of -1 takes the time back: the stored value becomes 0, the minute 5 is ignored, and
    // the text turns into the one for no selection.
    TTeamStartTimeManager Manager;
    Manager.setStartTime(1780000000);
    Manager.setTime(-1, 5);
    EXPECT_EQ(Manager.getStartTime(), 0u);
    EXPECT_EQ(Manager.hour(), -1);
    EXPECT_EQ(Manager.localTimeString(), QStringLiteral("teamfinder_not_time_selected"));
}

TEST_F(TeamSettingsTest, StartingAtOnceIsNeverStoredAsATime)
{
    TTeamStartTimeManager Manager;
    QSignalSpy Changed(&Manager, &TTeamStartTimeManager::timeChanged);
    Manager.setStartTime(1);
    EXPECT_EQ(Changed.count(), 0) << "1 is stored as 0, which it already was";
    const quint32 Summer = localSeconds(QDate(2026, 7, 14), QTime(20, 15));
    Manager.setStartTime(Summer);
    // Going from a real time to 1 stores 0 and is a change, so together with the step before it
    // makes two signals.
    Manager.setStartTime(1);
    EXPECT_EQ(Manager.getStartTime(), 0u);
    EXPECT_EQ(Changed.count(), 2);

    Manager.setStartTime(Summer);
    // The flag covers the stored time without replacing it: getStartTime() answers 1, while the
    // texts still show the July evening.
    Manager.setStartImmediately(true);
    EXPECT_EQ(Manager.getStartTime(), 1u);
    EXPECT_EQ(Manager.localDateString(), QStringLiteral("Tue 2026-07-14"))
        << "the texts follow the stored time";
    EXPECT_TRUE(Manager.serverTimeString().endsWith(QStringLiteral("CEST"))) << qPrintable(Manager.serverTimeString());
    EXPECT_TRUE(Manager.localTimeString().endsWith(QStringLiteral("20:15")));
}
