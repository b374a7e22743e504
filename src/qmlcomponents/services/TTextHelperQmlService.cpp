/*
 * Turns numbers, durations, timestamps and marked-up text into display strings, handing most of
 * the formatting to the shared text functions. The object keeps no state, so its methods need no
 * order of calls. Shorter overloads forward to the fuller ones with a fixed flag, timestamps are
 * clamped to the server's range before they are formatted, and the multi-length strings built here
 * are joined with one separator constant.
 */
#include "qmlcomponents/services/TTextHelperQmlService.h"

#include "shared/text/NumberSearchTexts.h"
#include "shared/text/DateTimeFormatting.h"
#include "shared/text/DurationFormatting.h"
#include "shared/text/RichTextMarkup.h"
#include "shared/text/WordCapitalization.h"

#include <QColor>
#include <QDateTime>
#include <QStringList>

#include <cstdlib>
#include <limits>

namespace zarno::qmlcomponents {

namespace {

const QChar MultiStringSeparator(0x9C);

QString zeroFilledOfTextHelper(qlonglong Number)
{
    return QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
}

// The server's times are unsigned 32-bit seconds; anything outside shows at the nearer end rather than wrapped.
quint32 textHelperServerSeconds(qlonglong Timestamp)
{
    // The clamp must come before the cast, which would wrap: -1 becomes 0 and 4294967296 becomes
    // 4294967295.
    return static_cast<quint32>(qBound<qlonglong>(0, Timestamp, std::numeric_limits<quint32>::max()));
}

} // namespace

TTextHelperQmlService::TTextHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TTextHelperQmlService::~TTextHelperQmlService() = default;

QColor TTextHelperQmlService::houseLinkColor()
{
    return QColor(0x7f, 0xb2, 0xff);
}

QColor TTextHelperQmlService::linkColor() const
{
    return houseLinkColor();
}

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong Number) const
{
    return zarno::gamewindow::formatGroupedI64(Number);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number) const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Number, false);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number, bool WithPlusForPositiveValues) const
{
    return zarno::gamewindow::makeNumberSearchTextI64(Number, WithPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const
{
    // Integer division drops the remainder: 1234567 gives its grouped form, then "1234567",
    // "1234k" and "1kk".
    return QStringList { zarno::gamewindow::formatGroupedI64(Number), QString::number(Number),
        QString::number(Number / 1000) + QLatin1Char('k'), QString::number(Number / 1000000) + QStringLiteral("kk") }
        .join(MultiStringSeparator);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const
{
    // Unsigned, since the most negative number has no positive counterpart.
    const quint64 Magnitude = Number < 0 ? 0 - static_cast<quint64>(Number) : static_cast<quint64>(Number);
    // The larger unit is tested first, as a million also passes the second test. The magnitude
    // only picks the unit; the signed number is what gets divided, so -2500000 keeps its sign and
    // shows -2 with " kk".
    if (Magnitude >= 1000000) {
        return zarno::gamewindow::formatGroupedI64(Number / 1000000) + QStringLiteral(" kk");
    }
    // Shortening starts at 10000, not 1000: 9999 is shown in full, 12345 as 12 with " k".
    if (Magnitude >= 10000) {
        return zarno::gamewindow::formatGroupedI64(Number / 1000) + QStringLiteral(" k");
    }
    return zarno::gamewindow::formatGroupedI64(Number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
    int Seconds) const
{
    return zarno::shared::formatDuration(Seconds);
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const
{
    // Hours and minutes come from the shared formatter, and only the rest below a minute is added
    // here: 3725 seconds end in ":05".
    return QStringLiteral("%1:%2").arg(
        zarno::shared::formatHoursMinutes(Seconds), zeroFilledOfTextHelper(Seconds % 60));
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong Seconds) const
{
    if (Seconds < 60) {
        return qtTrId("time_less_than_one_minute");
    }
    // Adding 30 rounds to the nearest minute: 89 seconds give 1, 90 give 2. The check above keeps
    // the result at 1 or more.
    return qtTrId("time_minutes").arg((Seconds + 30) / 60);
}

QString TTextHelperQmlService::capitalizeEachWordInString(QString Text) const
{
    return zarno::shared::capitalizeWords(Text);
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(QString TextWithColorCodings) const
{
    // Works in place on the by-value parameter, so the caller's string stays as it was. The text
    // is appended after arg() has filled in the colour, so a "%1" inside it is not replaced.
    zarno::shared::replaceColorCodings(TextWithColorCodings, [](const QColor& Color, const QString& Text) {
        return zarno::shared::FONT_COLOR_OPENING_TAG.arg(Color.name()) + Text + zarno::shared::FONT_COLOR_CLOSING_TAG;
    });
    return TextWithColorCodings;
}

QString TTextHelperQmlService::plainTextAsRichText(const QString& PlainText) const
{
    return zarno::shared::plainTextAsRichText(PlainText);
}

QString TTextHelperQmlService::formatDateTime(qlonglong Timestamp, bool WithSeconds) const
{
    return zarno::shared::formatTimestamp(textHelperServerSeconds(Timestamp), WithSeconds);
}

QString TTextHelperQmlService::formatDateTime(qlonglong Timestamp) const
{
    // Shows seconds by default, unlike the Berlin overload without a flag.
    return formatDateTime(Timestamp, true);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(qlonglong Timestamp, bool WithSeconds) const
{
    // Built as UTC, so the value handed on does not carry the computer's own time zone.
    const QDateTime Time = QDateTime::fromSecsSinceEpoch(textHelperServerSeconds(Timestamp), Qt::UTC);
    return zarno::shared::formatServerDateTime(Time, WithSeconds);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(qlonglong Timestamp) const
{
    return formatDateTimeWithTimeZoneBerlin(Timestamp, false);
}

QString TTextHelperQmlService::createQmlMultiString(QString LongString, QString ShortString) const
{
    // The lengths are not compared, so the caller must pass the longer text first to keep the
    // longest-first order.
    return LongString + MultiStringSeparator + ShortString;
}

} // namespace zarno::qmlcomponents
