/*
 * Pins the texts made from numbers, durations and points in time, with most rows placed at the
 * borders where a form changes or a value is rounded. Tables of named cases run through one helper
 * that calls the formatter and compares the text. Where a text comes from a translation
 * identifier, a fixture installs a translator that adds numbered placeholders, so a swapped or
 * missing number is noticed. The tests for local and server times add a fixed zone, which makes
 * them independent of the machine.
 */
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/NumberFormatting.h"
#include "support/TScopedClientLocale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QKeySequence>
#include <QLocale>
#include <QTimeZone>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Texts behind identifiers come from the translation file when one is loaded; comparing with qtTrId of the
// identifier holds either way.
QString tr(const char* Id)
{
    return qtTrId(Id);
}

// Gives every identifier numbered placeholders, so that the comparisons see which number went where.
class TPlaceholderTranslator : public QTranslator
{
public:
    // qtTrId passes its identifier as the source text. time_hour_short comes back as
    // time_hour_short[%1|%2|%3], and arg(2) turns that into time_hour_short[2|%2|%3], so the
    // number becomes part of the comparison.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        const QString Id = QString::fromLatin1(SourceText);
        // A text that brings its own placeholders, such as "%1 %2", is returned unchanged and gets
        // no second set.
        return Id.contains(QLatin1Char('%')) ? Id : Id + QStringLiteral("[%1|%2|%3]");
    }
    // A QTranslator without a loaded file counts as empty. This one answers from code and has to
    // say that it isn't.
    bool isEmpty() const override { return false; }
};

// Translators belong to the whole application, so this one is removed again after each test.
// Expected texts are built in the test body, after SetUp, and therefore pass through the same
// translator as the formatted ones.
class TranslatedFixture : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TPlaceholderTranslator m_Translator;
};

using DurationTexts = TranslatedFixture;

// The formatter is stored as a function and called in the comparison loop; the name says which row
// failed.
struct TTextCase
{
    const char* name;
    std::function<QString()> format;
    QString expected;
};

void expectTexts(const std::vector<TTextCase>& Cases)
{
    for (const TTextCase& Case : Cases) {
        EXPECT_EQ(Case.format(), Case.expected) << Case.name;
    }
}

// Runs without the translator, since these texts don't come from identifiers. In the key rows Ctrl
// and Shift shrink to C and S with no joining plus, so the plus in "C+" is the key itself.
TEST(NumberFormatting, FormsNumbersInEnglish)
{
    using namespace zarno::shared;
    // The decimal form rounds to two places and then drops trailing zeros: 0.001 becomes 0.
    // Percentages take a fraction, so 0.12345 is 12.345 and rounds to 12.35. Counts are cut down
    // to thousands, not rounded: 64999 gives 64k, and from 65000 on the text is 65k+.
    expectTexts({
        { "decimals trimmed", [] { return formatDecimalTrimmed(1234.5); }, "1,234.5" },
        { "whole number loses the point", [] { return formatDecimalTrimmed(2.0); }, "2" },
        { "below two decimals rounds to zero", [] { return formatDecimalTrimmed(0.001); }, "0" },
        { "two decimals kept", [] { return formatDecimalTrimmed(-0.25); }, "-0.25" },
        { "percentage", [] { return formatPercentage(0.12345, 2); }, "12.35" },
        { "zero percentage without decimals", [] { return formatPercentage(0.0, 2); }, "0" },
        { "large percentage grouped", [] { return formatPercentage(12.5, 1); }, "1,250.0" },
        { "count below 10000", [] { return formatAbbreviatedCount(9999); }, "9999" },
        { "count of 10000", [] { return formatAbbreviatedCount(10000); }, "10k" },
        { "count truncated", [] { return formatAbbreviatedCount(64999); }, "64k" },
        { "count capped", [] { return formatAbbreviatedCount(65000); }, "65k+" },
        { "roman", [] { return toRomanNumeral(1994); }, "MCMXCIV" },
        { "roman four", [] { return toRomanNumeral(4); }, "IV" },
        { "roman zero", [] { return toRomanNumeral(0); }, "" },
        { "roman negative", [] { return toRomanNumeral(-7); }, "" },
        { "modifiers abbreviated",
            [] { return formatAbbreviatedKeySequence(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)); }, "CSF1" },
        { "plus key kept", [] { return formatAbbreviatedKeySequence(QKeySequence(Qt::CTRL | Qt::Key_Plus)); }, "C+" },
        { "key alone", [] { return formatAbbreviatedKeySequence(QKeySequence(Qt::Key_F5)); }, "F5" },
        { "no key", [] { return formatAbbreviatedKeySequence(QKeySequence()); }, "" },
        { "length variants",
            [] {
                // One string carries the long and the short wording with U+009C between them.
                return joinWithUnitSeparator({ "long", "short" });
            },
            QStringLiteral("long") + QChar(0x9C) + QStringLiteral("short") },
        { "variant separator", [] { return alternativeTextSeparator; }, QString(QChar(0x9C)) },
    });
}

TEST_F(DurationTexts, ShortFormsPickTheirIdentifier)
{
    using namespace zarno::shared;
    // The larger unit starts only past its border: 3600 seconds are still 60 minutes and 0
    // seconds, and 3601 are 1 hour and 0 minutes. 90061 is one day, one hour, one minute and a
    // second that is dropped. Remainders are cut off: 61999 ms count as 61 seconds, and 10:59:59
    // reads 10:59.
    expectTexts({
        { "an hour is still minutes and seconds", [] { return formatDuration(3600); },
            tr("time_minutes_and_seconds_short").arg(60).arg(0) },
        { "past an hour", [] { return formatDuration(3601); }, tr("time_hours_and_minutes_short").arg(1).arg(0) },
        { "past a day", [] { return formatDuration(90061); },
            tr("time_days_hours_and_minutes_short").arg(1).arg(1).arg(1) },
        { "below a minute", [] { return formatDuration(59); }, tr("time_second_short").arg(59) },
        { "a day is still hours", [] { return formatShortDaysHoursMinutes(1440); },
            tr("time_hours_and_minutes_short").arg(24).arg(0) },
        { "past a day in minutes", [] { return formatShortDaysHoursMinutes(1441); },
            tr("time_days_hours_and_minutes_short").arg(1).arg(0).arg(1) },
        { "minutes", [] { return formatShortMinutesOrHours(59); }, tr("time_minutes_short").arg(59) },
        { "duration below an hour", [] { return formatShortHoursOrMinutes(45); }, tr("time_minutes_short").arg(45) },
        { "whole hours", [] { return formatShortHoursOrMinutes(120); }, tr("time_hour_short").arg(2) },
        { "hours and minutes", [] { return formatShortHoursOrMinutes(121); },
            tr("time_hours_and_minutes_short").arg(2).arg(1) },
        { "long hours and minutes", [] { return formatHoursAndMinutes(125); },
            tr("time_hours_and_minutes").arg(2).arg(5) },
        { "from milliseconds", [] { return formatShortMinutesSecondsFromMilliseconds(61999); },
            tr("time_minutes_and_seconds_short").arg(1).arg(1) },
        { "clock minutes", [] { return formatMinutesSeconds(65); }, "01:05" },
        { "clock hours", [] { return formatHoursMinutes(36000 + 59 * 60 + 59); }, "10:59" },
    });
}

TEST(DurationFormatting, CompactAndCooldownForms)
{
    using namespace zarno::shared;
    // Two units at most, the smaller one padded to two digits: 125 seconds are 2m05. A smaller
    // unit of zero is left out, as in 10m.
    const std::vector<std::pair<qint64, QString>> Compact = { { 864000, "10d" }, { 90061, "1d01" }, { 36000, "10h" },
        { 5400, "1h30" }, { 600, "10m" }, { 125, "2m05" }, { 59, "59s" }, { 0, "0s" } };
    for (const auto& [Seconds, Expected] : Compact) {
        EXPECT_EQ(formatCompactDuration(Seconds), Expected) << Seconds;
    }
    // Tenths are shown up to 10.9 and cut, not rounded: 10999 ms still read 10.9, and 11000 read
    // 11. Minutes and seconds reach at least 10:00, whole minutes take over by 11m and still cover
    // 60m, and the minutes after an hour are not padded: 1h1.
    const std::vector<std::pair<qint64, QString>> Cooldown = { { 9500, "9.5" }, { 10000, "10.0" }, { 10999, "10.9" },
        { 11000, "11" }, { 65000, "1:05" }, { 600000, "10:00" }, { 660000, "11m" }, { 3600000, "60m" },
        { 3660000, "1h1" }, { 36000000, "10h" }, { 0, "0.0" },
        // An elapsed cooldown must not show a negative tenths digit.
        { -500, "0.0" }, { -1500, "0.0" } };
    for (const auto& [Milliseconds, Expected] : Cooldown) {
        EXPECT_EQ(formatCooldownTime(Milliseconds), Expected) << Milliseconds;
    }
}

// Views format the cooldown text again only when the time leaves its span: every time of a span must read alike.
TEST(DurationFormatting, ACooldownTextSpanReadsAlike)
{
    using namespace zarno::shared;
    // Starts below zero and runs to 40 hours. Steps of 7 ms cover the range where tenths and
    // seconds show; above 700 seconds and again above 4000 the steps grow to keep the run short.
    // None of them divides a second, so the samples fall at changing places within the spans.
    for (qint64 Milliseconds = -250; Milliseconds <= 40 * 3600000LL;
         Milliseconds += Milliseconds < 700000 ? 7 : Milliseconds < 4000000 ? 997 : 9973) {
        // The span is half open: First belongs to it and End doesn't. It has to contain the time
        // it was asked for.
        const auto [First, End] = cooldownTimeTextSpan(Milliseconds);
        ASSERT_LE(First, Milliseconds);
        ASSERT_LT(Milliseconds, End);
        const QString Text = formatCooldownTime(Milliseconds);
        // The first time of the span has to give the same text. A span for elapsed times may begin
        // far below zero, so it is tested from -1000 at the lowest.
        ASSERT_EQ(formatCooldownTime(std::max<qint64>(First, -1000)), Text) << Milliseconds;
        // The last time that still belongs to the span.
        ASSERT_EQ(formatCooldownTime(End - 1), Text) << Milliseconds;
    }
}

TEST_F(DurationTexts, MillisecondsAsTextRoundUp)
{
    using namespace zarno::shared;
    // Part of a unit counts as a whole one: 1 ms is one second, and 60001 ms are 61 seconds, which
    // read as 2 minutes. Exactly 60000 ms stay at 60 seconds. Zero takes the plural identifier.
    expectTexts({
        { "one second", [] { return formatMillisecondsAsText(1); }, tr("time_second").arg(1) },
        { "a minute is seconds", [] { return formatMillisecondsAsText(60000); }, tr("time_seconds_plural").arg(60) },
        { "61 seconds read as 2 minutes", [] { return formatMillisecondsAsText(60001); }, tr("time_minutes").arg(2) },
        { "zero", [] { return formatMillisecondsAsText(0); }, tr("time_seconds_plural").arg(0) },
        // A negative duration is over and must not wrap round to a huge number.
        { "negative", [] { return formatMillisecondsAsText(-2500); }, tr("time_seconds_plural").arg(0) },
    });
}

TEST_F(DurationTexts, PreyRerollTime)
{
    using namespace zarno::shared;
    const QChar Separator(0x9C);
    // Only exactly 0 means free: a negative time reads as less than a minute, and so does a full
    // 60 seconds. These texts carry a long and a short variant around the separator. 7530 seconds
    // are 2 hours, 5 minutes and 30 seconds, of which the seconds are dropped.
    expectTexts({
        { "free", [] { return formatPreyRerollTime(0); },
            tr("prey_list_reroll_is_free") + Separator + tr("prey_list_reroll_is_free_short") },
        { "under a minute", [] { return formatPreyRerollTime(60); },
            tr("time_less_than_one_minute") + Separator + tr("time_less_than_one_minute_short") },
        { "negative", [] { return formatPreyRerollTime(-5); },
            tr("time_less_than_one_minute") + Separator + tr("time_less_than_one_minute_short") },
        { "hours and minutes", [] { return formatPreyRerollTime(2 * 3600 + 5 * 60 + 30); }, "02:05" },
    });
}

// Pins the local time zone for local date-time forms and the default locale for day and month names.
class LocalTime : public TranslatedFixture
{
protected:
    // A member, so the zone is already set when SetUp and the test body run. Tokyo is nine hours
    // ahead of UTC all year, which keeps the expected local times simple.
    testsupport::TScopedClientLocale m_ClientLocale { "Asia/Tokyo" };
};

TEST_F(LocalTime, LocalDateTimesUseTheMachineZone)
{
    using namespace zarno::shared;
    // 10:00:07 UTC is 19:00:07 in Tokyo, so a text left in UTC would not match.
    const quint32 Seconds = QDateTime(QDate(2024, 7, 1), QTime(10, 0, 7), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(formatTimestamp(Seconds, false), "2024-07-01, 19:00");
    EXPECT_EQ(formatTimestamp(Seconds, true), "2024-07-01, 19:00:07");
    EXPECT_EQ(formatTimestampWithWeekday(Seconds), "Mon 2024-07-01, 19:00");
    EXPECT_EQ(formatDate(Seconds - 10 * 3600), "2024-07-01") << "09:00 in Tokyo";
}

// The month of the local date, named in the client's locale; numeric patterns in plain digits whatever the machine's
// locale writes.
TEST_F(LocalTime, MonthsAreNamedInTheClientsLocaleAndNumericPatternsKeepPlainDigits)
{
    using namespace zarno::shared;
    // In UTC this is still June, but nine hours later in Tokyo it is 00:30:09 on 1 July. The month
    // must therefore come from the local date.
    const QDateTime LastHourOfJune(QDate(2024, 6, 30), QTime(15, 30, 9), Qt::UTC);
    EXPECT_EQ(formatMonthAndYear(LastHourOfJune.toSecsSinceEpoch()), "Jul 2024") << "00:30 on 1 July in Tokyo";
    // An hour earlier it is 23:30 on 30 June in Tokyo, just before the month changes.
    EXPECT_EQ(formatMonthAndYear(LastHourOfJune.addSecs(-3600).toSecsSinceEpoch()), "Jun 2024");
    EXPECT_EQ(formatNumericDateTime(LastHourOfJune.toLocalTime(), QStringLiteral("yyyy-MM-dd_HHmmss")),
        "2024-07-01_003009");
    // The value is passed in UTC and printed in UTC: this function doesn't convert, so the caller
    // above does it with toLocalTime.
    EXPECT_EQ(formatNumericDateTime(LastHourOfJune, QStringLiteral("hh:mm:ss,zzz")), "15:30:09,000");
}

TEST_F(LocalTime, ServerTimesUseBerlinWithTheDaylightLabel)
{
    using namespace zarno::shared;
    // Berlin is two hours ahead of UTC in summer and one in winter, so 10:00 UTC becomes 12:00
    // CEST or 11:00 CET.
    const QDateTime Summer(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
    const QDateTime Winter(QDate(2024, 1, 15), QTime(10, 0), Qt::UTC);
    // The local zone is Tokyo here, so a formatter that used the machine's zone would fail in
    // these rows. A time given in Tokyo's zone reads the same as in UTC, because only the instant
    // counts. At the change to summer time, 00:59 UTC is 01:59 CET and one minute later it is
    // 03:00 CEST; the hour from 02:00 doesn't occur.
    expectTexts({
        { "summer", [&] { return formatServerTime(Summer); }, tr("%1 %2").arg("2024-07-01, 12:00", "CEST") },
        { "winter", [&] { return formatServerTime(Winter); }, tr("%1 %2").arg("2024-01-15, 11:00", "CET") },
        { "given in another zone", [&] { return formatServerTime(Summer.toTimeZone(QTimeZone("Asia/Tokyo"))); },
            tr("%1 %2").arg("2024-07-01, 12:00", "CEST") },
        { "with seconds", [&] { return formatServerDateTime(Winter.addSecs(5), true); },
            tr("%1 %2").arg("2024-01-15, 11:00:05", "CET") },
        { "short", [&] { return formatServerTimeShort(Winter); }, tr("%1 %2").arg("Jan 15, 11:00", "CET") },
        { "weekday", [&] { return formatServerTimestampWithWeekday(Summer.toSecsSinceEpoch()); },
            tr("%1 %2").arg("Mon 2024-07-01, 12:00", "CEST") },
        // 01:00 UTC on the last Sunday of March is when Berlin switches to summer time.
        { "last winter minute", [] { return formatServerTime(QDateTime(QDate(2024, 3, 31), QTime(0, 59), Qt::UTC)); },
            tr("%1 %2").arg("2024-03-31, 01:59", "CET") },
        { "first summer minute", [] { return formatServerTime(QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC)); },
            tr("%1 %2").arg("2024-03-31, 03:00", "CEST") },
    });
}

} // namespace
