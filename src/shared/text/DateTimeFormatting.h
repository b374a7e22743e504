#pragma once

#include <QString>

class QDateTime;

// Dates and times as every view shows them. Timestamps are seconds since 1970-01-01 UTC; the local forms use
// the machine's time zone, the server forms the game's server time zone with its CET/CEST label.
namespace zarno::shared {

// "yyyy-MM-dd, HH:mm", with ":ss" when asked, in local time.
QString formatTimestamp(quint32 Seconds, bool WithSeconds);
// "ddd yyyy-MM-dd, HH:mm" in local time, day names from the default locale.
QString formatTimestampWithWeekday(quint32 Seconds);
// "yyyy-MM-dd" in local time.
QString formatDate(quint32 Seconds);
// "MMM yyyy" in local time, the month's name from the default locale.
QString formatMonthAndYear(qint64 Seconds);
// A pattern of numbers only (no day or month names) in plain digits, whatever the machine's locale: clock times,
// file names and records that programs read.
QString formatNumericDateTime(const QDateTime& Time, const QString& Format);

// "yyyy-MM-dd, HH:mm" and the zone label in server time.
QString formatServerTime(const QDateTime& Time);
// "yyyy-MM-dd, HH:mm", with ":ss" when asked, and the zone label in server time.
QString formatServerDateTime(const QDateTime& Time, bool WithSeconds);
// "MMM dd, HH:mm" and the zone label in server time, month names from the default locale.
QString formatServerTimeShort(const QDateTime& Time);
// "ddd yyyy-MM-dd, HH:mm" and the zone label in server time, day names from the default locale.
QString formatServerTimestampWithWeekday(quint32 Seconds);

} // namespace zarno::shared
