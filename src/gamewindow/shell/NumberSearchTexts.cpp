/*
 * Builds a number's grouped text and its shortened variants, each variant going through the same
 * grouping function.
 */
#include "gamewindow/shell/NumberSearchTexts.h"

#include <QLocale>
#include <QStringList>

namespace zarno::gamewindow {

QString formatGroupedI64(qint64 Number)
{
    // Static, so the locale is built once, on the first call.
    static const QLocale English(QLocale::English, QLocale::AnyCountry);
    return English.toString(Number);
}

QString makeNumberSearchTextI64(qint64 Number, bool WithPlus)
{
    // Zero gets no plus, and negative numbers bring their own sign.
    const QString Plus = WithPlus && Number > 0 ? QStringLiteral("+") : QString();
    QStringList Variants { Plus + formatGroupedI64(Number) };
    // The absolute value as unsigned: the most negative number has no positive counterpart.
    const quint64 Magnitude = Number < 0 ? 0 - static_cast<quint64>(Number) : static_cast<quint64>(Number);
    quint64 Divisor = 1;
    // 1000^6 is 10^18, which still fits a qint64, so the cast below cannot overflow.
    for (int Power = 1; Power <= 6; ++Power) {
        Divisor *= 1000;
        if (Magnitude < Divisor) {
            break;
        }
        const QString Letters(Power, QLatin1Char('k'));
        // Division cuts toward zero: 1234567 gives "1,234 k" and "1 kk", -1999 gives "-1 k".
        const QString Shortened = Plus + formatGroupedI64(Number / static_cast<qint64>(Divisor));
        Variants << Shortened + QLatin1Char(' ') + Letters << Shortened + Letters;
    }
    return Variants.join(QChar(0x9C));
}

} // namespace zarno::gamewindow
