/*
 * Splits a duration into units by integer division and remainder, then writes them into a fixed
 * pattern or a translated one. The larger formatters pick a range and pass the value on:
 * formatDuration goes to the minutes-and-seconds form or, through minutes, to the days form, which
 * itself falls back to the hours form. cooldownTimeTextSpan mirrors the thresholds of
 * formatCooldownTime, so the two must change together.
 */
#include "shared/text/DurationFormatting.h"

#include "shared/text/NumberFormatting.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::shared {

namespace {

// Two is a minimum width: 5 becomes "05", while 125 stays "125".
QString twoDigits(qint64 Number)
{
    return QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
}

// A plain cast of a value beyond int would give an unrelated number; this pins it to the nearest
// int limit.
int clampToInt(qint64 Number)
{
    return static_cast<int>(
        std::clamp<qint64>(Number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString lengthVariants(const char* LongId, const char* ShortId)
{
    return joinWithUnitSeparator({ qtTrId(LongId), qtTrId(ShortId) });
}

} // namespace

QString formatMinutesSeconds(int Seconds)
{
    // Minutes do not roll over into hours: 3661 seconds read "61:01".
    return QStringLiteral("%1:%2").arg(twoDigits(Seconds / 60), twoDigits(Seconds % 60));
}

QString formatHoursMinutes(qint64 Seconds)
{
    // The division runs before the remainder: 3725 / 60 is 62, and 62 % 60 is 2, giving "01:02".
    // The 5 seconds left over are dropped.
    return QStringLiteral("%1:%2").arg(twoDigits(Seconds / 3600), twoDigits(Seconds / 60 % 60));
}

QString formatHoursAndMinutes(int Minutes)
{
    return qtTrId("time_hours_and_minutes").arg(Minutes / 60).arg(Minutes % 60);
}

QString formatShortMinutesOrHours(int Minutes)
{
    if (Minutes < 60) {
        return qtTrId("time_minutes_short").arg(Minutes % 60);
    }
    return qtTrId("time_hours_and_minutes_short").arg(Minutes / 60).arg(Minutes % 60);
}

QString formatShortHoursOrMinutes(int Minutes)
{
    if (Minutes < 60) {
        return qtTrId("time_minutes_short").arg(Minutes % 60);
    }
    // 120 minutes read as 2 hours alone here, where formatShortMinutesOrHours adds 0 minutes.
    if (Minutes % 60 == 0) {
        return qtTrId("time_hour_short").arg(Minutes / 60);
    }
    return qtTrId("time_hours_and_minutes_short").arg(Minutes / 60).arg(Minutes % 60);
}

QString formatShortDaysHoursMinutes(int Minutes)
{
    // Exactly 1440 minutes still read as 24 hours and 0 minutes; days start at 1441.
    if (Minutes <= 1440) {
        return formatShortMinutesOrHours(Minutes);
    }
    return qtTrId("time_days_hours_and_minutes_short").arg(Minutes / 1440).arg(Minutes % 1440 / 60).arg(Minutes % 60);
}

QString formatShortMinutesSeconds(qint64 Seconds)
{
    if (Seconds < 60) {
        return qtTrId("time_second_short").arg(Seconds);
    }
    return qtTrId("time_minutes_and_seconds_short").arg(Seconds / 60).arg(Seconds % 60);
}

QString formatShortMinutesSecondsFromMilliseconds(qint64 Milliseconds)
{
    return formatShortMinutesSeconds(Milliseconds / 1000);
}

QString formatDuration(qint64 Seconds)
{
    // 3600 seconds read as 60 minutes and 0 seconds; 3601 become 60 minutes and then 1 hour and 0
    // minutes.
    if (Seconds <= 3600) {
        return formatShortMinutesSeconds(Seconds);
    }
    return formatShortDaysHoursMinutes(clampToInt(Seconds / 60));
}

QString formatCompactDuration(qint64 Seconds)
{
    // The tests run from the largest unit down, and each unit drops its companion at ten: 90000
    // seconds give "1d01", 864000 give "10d".
    if (Seconds >= 864000) {
        return QStringLiteral("%1d").arg(Seconds / 86400);
    }
    if (Seconds >= 86400) {
        return QStringLiteral("%1d%2").arg(QString::number(Seconds / 86400), twoDigits(Seconds % 86400 / 3600));
    }
    if (Seconds >= 36000) {
        return QStringLiteral("%1h").arg(Seconds / 3600);
    }
    if (Seconds >= 3600) {
        return QStringLiteral("%1h%2").arg(QString::number(Seconds / 3600), twoDigits(Seconds % 3600 / 60));
    }
    if (Seconds >= 600) {
        return QStringLiteral("%1m").arg(Seconds / 60);
    }
    if (Seconds >= 60) {
        return QStringLiteral("%1m%2").arg(QString::number(Seconds / 60), twoDigits(Seconds % 60));
    }
    return QStringLiteral("%1s").arg(Seconds);
}

QString formatMillisecondsAsText(qint64 Milliseconds)
{
    // A negative duration is already over; converting a negative double to an unsigned number is undefined.
    const quint64 Seconds = Milliseconds > 0 ? static_cast<quint64>(std::ceil(Milliseconds / 1000.0)) : 0;
    // Both steps round up, so 60000 ms read as 60 seconds, but 60001 ms become 61 seconds and then
    // 2 minutes.
    if (Seconds <= 60) {
        return qtTrId(Seconds == 1 ? "time_second" : "time_seconds_plural").arg(Seconds);
    }
    return qtTrId("time_minutes").arg(static_cast<quint64>(std::ceil(Seconds / 60.0)));
}

QString formatCooldownTime(qint64 Milliseconds)
{
    // An elapsed cooldown shows zero rather than a negative tenths digit.
    Milliseconds = std::max<qint64>(Milliseconds, 0);
    const qint64 Seconds = Milliseconds / 1000;
    const qint64 Minutes = Milliseconds / 60000;
    const qint64 Hours = Milliseconds / 3600000;
    // The whole sixtieth minute reads "60m"; the hour form starts at 61 minutes with "1h1".
    if (Minutes == 60) {
        return QStringLiteral("%1m").arg(Minutes);
    }
    if (Minutes > 60) {
        if (Hours >= 10) {
            return QStringLiteral("%1h").arg(Hours);
        }
        return QStringLiteral("%1h%2").arg(Hours).arg(Minutes - Hours * 60);
    }
    // Ten minutes still show their seconds, up to "10:59".
    if (Minutes > 10) {
        return QStringLiteral("%1m").arg(Minutes);
    }
    if (Minutes >= 1) {
        return QStringLiteral("%1:%2").arg(QString::number(Minutes), twoDigits(Seconds - Minutes * 60));
    }
    if (Seconds > 10) {
        return QString::number(Seconds);
    }
    // Milliseconds / 100 counts all tenths, so those of the whole seconds are taken off: 9540
    // gives 95 - 90, hence "9.5". Values up to 10.9 seconds come here.
    return QStringLiteral("%1.%2").arg(Seconds).arg(Milliseconds / 100 - Seconds * 10);
}

std::pair<qint64, qint64> cooldownTimeTextSpan(qint64 Milliseconds)
{
    if (Milliseconds < 0) {
        return { std::numeric_limits<qint64>::min(), 100 }; // all read "0.0"
    }
    // Tenths up to 10.9 seconds, then seconds up to 10:59, then minutes (hours change no more often).
    const qint64 Unit = Milliseconds < 11000 ? 100 : Milliseconds < 660000 ? 1000 : 60000;
    // Rounds down to the start of the unit: 65400 gives [65000, 66000), all of which reads "1:05".
    // A span may be shorter than the time its text lasts, which costs just an extra formatting.
    const qint64 First = Milliseconds / Unit * Unit;
    return { First, First + Unit };
}

QString formatPreyRerollTime(qint64 Seconds)
{
    if (Seconds == 0) {
        return lengthVariants("prey_list_reroll_is_free", "prey_list_reroll_is_free_short");
    }
    if (Seconds > 60) {
        // Minutes go in where the helper expects seconds, so the two fields read as hours and
        // minutes: 7200 seconds become 120 and then "02:00".
        return formatMinutesSeconds(clampToInt(Seconds / 60));
    }
    return lengthVariants("time_less_than_one_minute", "time_less_than_one_minute_short");
}

} // namespace zarno::shared
