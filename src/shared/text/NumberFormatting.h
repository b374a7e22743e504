#pragma once

#include <QString>
#include <QStringList>

class QKeySequence;

// Numbers as every view shows them: English digits and separators whatever the machine's locale.
namespace zarno::shared {

// Thousands grouped by commas: 1234567 reads "1,234,567".
QString formatNumberWithGroupSeparators(quint64 Number);
// Two decimals at most, trailing zeros and a bare point dropped: 1234.5 reads "1,234.5", 2.0 reads "2".
QString formatDecimalTrimmed(double Value);
// The fraction times 100 with the given decimals; no percent sign. An exact zero is written without decimals.
QString formatPercentage(double Fraction, int Decimals);
// Counts that must fit a small badge: "9999", "10k", "64k", "65k+".
QString formatAbbreviatedCount(quint32 Count);
// Zero and negative numbers have no Roman form and give an empty text.
QString toRomanNumeral(int Number);
// The short label of a hotkey: the initials of the parts of its key text in their order, then the last part
// ("CSF1" for Ctrl+Shift+F1, "MAX" for Meta+Alt+X, "CKS" for the chords Ctrl+K, Ctrl+S).
QString formatAbbreviatedKeySequence(const QKeySequence& Sequence);
// The one character (U+009C) between the length variants of one text, longest first; Qt's text items show the
// first variant that fits.
extern const QString alternativeTextSeparator;
// Length variants of one text, longest first, joined by alternativeTextSeparator.
QString joinWithUnitSeparator(const QStringList& Variants);

} // namespace zarno::shared
