/*
 * Formats numbers through a fixed English locale or plain digits, and shortens hotkey texts and
 * length variants by string work. The functions keep no state between calls apart from a constant
 * numeral table and the separator that joinWithUnitSeparator puts between variants.
 */
#include "shared/text/NumberFormatting.h"

#include <QKeySequence>
#include <QLocale>

#include <utility>
#include <vector>

namespace zarno::shared {

// Built at run time during static initialisation, so static objects in other source files must not
// use it while they are being initialised.
const QString alternativeTextSeparator = QString::fromUtf8("\xC2\x9C");

namespace {

QLocale englishLocale()
{
    return QLocale(QLocale::English);
}

} // namespace

QString formatNumberWithGroupSeparators(quint64 Number)
{
    return englishLocale().toString(static_cast<qulonglong>(Number));
}

QString formatDecimalTrimmed(double Value)
{
    QString Text = englishLocale().toString(Value, 'f', 2);
    // Rounding comes first, so 2.999 becomes "3.00" and then "3". The loop stops at the point,
    // which keeps the zeros of the whole part: "100.00" ends as "100".
    if (Text.contains(QLatin1Char('.'))) {
        while (Text.endsWith(QLatin1Char('0'))) {
            Text.chop(1);
        }
        if (Text.endsWith(QLatin1Char('.'))) {
            Text.chop(1);
        }
    }
    return Text;
}

QString formatPercentage(double Fraction, int Decimals)
{
    const double Percent = Fraction * 100.0;
    // A tiny fraction that merely rounds to zero keeps its decimals: 0.00001 with two decimals
    // reads "0.00".
    if (Decimals > 0 && Percent == 0.0) {
        Decimals = 0;
    }
    return englishLocale().toString(Percent, 'f', Decimals);
}

QString formatAbbreviatedCount(quint32 Count)
{
    if (Count >= 65000) {
        return QStringLiteral("65k+");
    }
    if (Count < 10000) {
        return QString::number(Count);
    }
    // The division truncates, so 64999 reads "64k".
    return QStringLiteral("%1k").arg(Count / 1000);
}

QString toRomanNumeral(int Number)
{
    // Must stay in descending order with the subtractive pairs included, because the loop takes
    // the largest value that fits: 1994 gives M, CM, XC, IV.
    static const std::vector<std::pair<int, QString>> Numerals = {
        { 1000, QStringLiteral("M") },
        { 900, QStringLiteral("CM") },
        { 500, QStringLiteral("D") },
        { 400, QStringLiteral("CD") },
        { 100, QStringLiteral("C") },
        { 90, QStringLiteral("XC") },
        { 50, QStringLiteral("L") },
        { 40, QStringLiteral("XL") },
        { 10, QStringLiteral("X") },
        { 9, QStringLiteral("IX") },
        { 5, QStringLiteral("V") },
        { 4, QStringLiteral("IV") },
        { 1, QStringLiteral("I") },
    };
    QString Text;
    for (const auto& [Value, Symbols] : Numerals) {
        while (Number >= Value) {
            Text += Symbols;
            Number -= Value;
        }
    }
    return Text;
}

QString formatAbbreviatedKeySequence(const QKeySequence& Sequence)
{
    if (Sequence.isEmpty()) {
        return {};
    }
    const QString Text = Sequence.toString(QKeySequence::PortableText);
    QStringList Parts = Text.split(QLatin1Char('+'), Qt::KeepEmptyParts);
    // Splitting at "+" loses the plus key itself ("Ctrl++"); put it back as the key.
    if (Text.endsWith(QLatin1Char('+'))) {
        if (Text.toUpper().endsWith(QLatin1String("N+"))) {
            Parts.last() = QStringLiteral("N+");
        } else {
            Parts.append(QStringLiteral("+"));
        }
    }
    QString Label;
    // A part may span two chords: "Ctrl+K, Ctrl+S" splits into "Ctrl", "K, Ctrl" and "S", which
    // gives "CKS".
    for (int Index = 0; Index + 1 < Parts.size(); ++Index) {
        // "Ctrl++" leaves empty parts behind, which have no first character to take; skipping them
        // gives "C+".
        if (!Parts.at(Index).isEmpty()) {
            Label += Parts.at(Index).at(0).toUpper();
        }
    }
    return Label + Parts.last();
}

QString joinWithUnitSeparator(const QStringList& Variants)
{
    return Variants.join(alternativeTextSeparator);
}

} // namespace zarno::shared
