#include "shared/text/DateTimeFormatting.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace zarno::shared {

namespace {

const QString DATE_FORMAT = QStringLiteral("yyyy-MM-dd");
const QString DATE_TIME_FORMAT = QStringLiteral("yyyy-MM-dd, HH:mm");
const QString SECONDS_SUFFIX = QStringLiteral(":ss");
const QString WEEKDAY_DATE_TIME_FORMAT = QStringLiteral("ddd yyyy-MM-dd, HH:mm");
const QString SHORT_DATE_TIME_FORMAT = QStringLiteral("MMM dd, HH:mm");
const QString MONTH_AND_YEAR_FORMAT = QStringLiteral("MMM yyyy");

QString dateTimeFormat(bool WithSeconds)
{
    return WithSeconds ? DATE_TIME_FORMAT + SECONDS_SUFFIX : DATE_TIME_FORMAT;
}

QDateTime localTime(qint64 Seconds)
{
    return QDateTime::fromSecsSinceEpoch(Seconds, Qt::LocalTime);
}

const QTimeZone& serverTimeZone()
{
    static const QTimeZone Zone(QByteArrayLiteral("Europe/Berlin"));
    return Zone;
}

// The label follows the daylight flag: the database's own abbreviations differ between platforms.
QString serverZoneLabel(const QDateTime& Time)
{
    return serverTimeZone().isDaylightTime(Time) ? QStringLiteral("CEST") : QStringLiteral("CET");
}

QString withServerZoneLabel(const QString& Text, const QDateTime& Time)
{
    return qtTrId("%1 %2").arg(Text, serverZoneLabel(Time));
}

QDateTime serverTime(const QDateTime& Time)
{
    return Time.toTimeZone(serverTimeZone());
}

} // namespace

QString formatTimestamp(quint32 Seconds, bool WithSeconds)
{
    return formatNumericDateTime(localTime(Seconds), dateTimeFormat(WithSeconds));
}

QString formatTimestampWithWeekday(quint32 Seconds)
{
    return QLocale().toString(localTime(Seconds), WEEKDAY_DATE_TIME_FORMAT);
}

QString formatDate(quint32 Seconds)
{
    return formatNumericDateTime(localTime(Seconds), DATE_FORMAT);
}

QString formatMonthAndYear(qint64 Seconds)
{
    return QLocale().toString(localTime(Seconds), MONTH_AND_YEAR_FORMAT);
}

// QDateTime's own toString follows the machine's locale, whose digits may not be plain; the C locale's are.
QString formatNumericDateTime(const QDateTime& Time, const QString& Format)
{
    return QLocale::c().toString(Time, Format);
}

QString formatServerTime(const QDateTime& Time)
{
    return formatServerDateTime(Time, false);
}

QString formatServerDateTime(const QDateTime& Time, bool WithSeconds)
{
    const QDateTime Server = serverTime(Time);
    return withServerZoneLabel(formatNumericDateTime(Server, dateTimeFormat(WithSeconds)), Server);
}

QString formatServerTimeShort(const QDateTime& Time)
{
    const QDateTime Server = serverTime(Time);
    return withServerZoneLabel(QLocale().toString(Server, SHORT_DATE_TIME_FORMAT), Server);
}

QString formatServerTimestampWithWeekday(quint32 Seconds)
{
    const QDateTime Server = serverTime(QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC));
    return withServerZoneLabel(QLocale().toString(Server, WEEKDAY_DATE_TIME_FORMAT), Server);
}

} // namespace zarno::shared
