/*
 * Builds number texts in several lengths so that a narrow view can pick one. The signed and
 * unsigned makers pass their number, its magnitude and a quotient formatter to one shared
 * template, which collects the variants and joins them with the separator. The formatNumber
 * functions choose between that text and the plain grouped number.
 */
#include "shared/text/NumberSearchTexts.h"

#include "shared/text/NumberFormatting.h"

#include <QLocale>
#include <QStringList>

namespace zarno::gamewindow {

namespace {

// Every multi-length number text follows one rule: the sign prefix and the full number, then for each power of
// 1000 up to 1000^Powers that the magnitude reaches, the truncated quotient with and without a space before the
// "k" letters. Grouped formats a quotient (divisor given) with its own sign.
template <typename TGrouped>
QString numberSearchTextOf(const QString& Prefix, const QString& Full, quint64 Magnitude, int Powers, TGrouped Grouped)
{
    QStringList Variants { Prefix + Full };
    quint64 Divisor = 1;
    for (int Power = 1; Power <= Powers; ++Power) {
        // Powers must not exceed 6: 1000^6 fits both 64-bit types, while 1000^7 would overflow.
        Divisor *= 1000;
        // A power not reached rules out the larger ones too. 1234567 gives "1,234,567", "1,234 k",
        // "1,234k", "1 kk", "1kk" and stops before 1000^3.
        if (Magnitude < Divisor) {
            break;
        }
        const QString Letters(Power, QLatin1Char('k'));
        const QString Shortened = Prefix + Grouped(Divisor);
        Variants << Shortened + QLatin1Char(' ') + Letters << Shortened + Letters;
    }
    return zarno::shared::joinWithUnitSeparator(Variants);
}

// The prefix carries just the plus sign; a minus comes from formatting the negative quotient.
// Division truncates toward zero, so -1500 shortens to "-1k", and zero gets no sign.
QString signedNumberSearchTextOf(qint64 Number, bool WithPlus, int Powers)
{
    const QString Prefix = WithPlus && Number > 0 ? QStringLiteral("+") : QString();
    // The magnitude as unsigned: the most negative number has no positive counterpart.
    const quint64 Magnitude = Number < 0 ? 0 - static_cast<quint64>(Number) : static_cast<quint64>(Number);
    return numberSearchTextOf(Prefix, formatGroupedI64(Number), Magnitude, Powers,
        [Number](quint64 Divisor) { return formatGroupedI64(Number / static_cast<qint64>(Divisor)); });
}

QString unsignedNumberSearchTextOf(quint64 Number, int Powers)
{
    return numberSearchTextOf(QString(), zarno::shared::formatNumberWithGroupSeparators(Number), Number, Powers,
        [Number](quint64 Divisor) { return zarno::shared::formatNumberWithGroupSeparators(Number / Divisor); });
}

} // namespace

QString formatGroupedI64(qint64 Number)
{
    // Built on the first call and reused afterwards.
    static const QLocale English(QLocale::English, QLocale::AnyCountry);
    return English.toString(Number);
}

QString formatGroupedI32(qint32 Number)
{
    return formatGroupedI64(Number);
}

QString formatGroupedU32(quint32 Number)
{
    return zarno::shared::formatNumberWithGroupSeparators(Number);
}

QString formatGroupedU16(quint16 Number)
{
    return zarno::shared::formatNumberWithGroupSeparators(Number);
}

QString makeNumberSearchTextI64(qint64 Number, bool WithPlus)
{
    // Six powers cover the type, whose largest values lie above 9 * 1000^6.
    return signedNumberSearchTextOf(Number, WithPlus, 6);
}

QString makeNumberSearchTextI32(qint32 Number, bool WithPlus)
{
    // Three powers are enough, as 32-bit values end in the low billions: 2000000000 shortens to
    // "2kkk".
    return signedNumberSearchTextOf(Number, WithPlus, 3);
}

QString makeNumberSearchTextU32(quint32 Number)
{
    return unsignedNumberSearchTextOf(Number, 3);
}

QString makeNumberSearchTextU64(quint64 Number)
{
    return unsignedNumberSearchTextOf(Number, 6);
}

// Applies no magnitude test, unlike numberSearchTextOf, so the number of variants is fixed: 500
// gives "500", "500", "0k", "0kk".
QString makeCountSearchText(quint32 Count)
{
    return zarno::shared::joinWithUnitSeparator({ formatGroupedU32(Count), QString::number(Count),
        QString::number(Count / 1000) + QLatin1Char('k'), QString::number(Count / 1000000) + QStringLiteral("kk") });
}

// Positive numbers get no plus sign here in either form; callers who want one use
// makeNumberSearchTextI64.
QString formatNumberI64(qint64 Number, bool WithVariants)
{
    return WithVariants ? makeNumberSearchTextI64(Number, false) : formatGroupedI64(Number);
}

QString formatNumberU64(quint64 Number, bool WithVariants)
{
    return WithVariants ? makeNumberSearchTextU64(Number) : zarno::shared::formatNumberWithGroupSeparators(Number);
}

QString formatNumberU32(quint32 Number, bool WithVariants)
{
    return WithVariants ? makeNumberSearchTextU32(Number) : formatGroupedU32(Number);
}

} // namespace zarno::gamewindow
