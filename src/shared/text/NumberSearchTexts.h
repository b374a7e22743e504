#pragma once

#include <QString>

// Numbers as the lists and counters of the game window show them, also in the shortened forms that narrow
// text items fall back to. The multi-length texts hold their variants longest first, joined by U+009C: a text
// item that elides on the right shows the first variant that fits.
namespace zarno::gamewindow {

// English digit grouping whatever the machine's locale: 1234567 reads "1,234,567", -1234 "-1,234".
QString formatGroupedI64(qint64 Number);
QString formatGroupedI32(qint32 Number);
QString formatGroupedU32(quint32 Number);
QString formatGroupedU16(quint16 Number);

// The grouped number, then for every power of 1000 it reaches (up to 1000^6) the number in thousands, millions
// and so on with and without a space before the "k" letters. WithPlus puts a "+" before positive numbers.
QString makeNumberSearchTextI64(qint64 Number, bool WithPlus);
// The same rule up to 1000^3 ("kkk").
QString makeNumberSearchTextI32(qint32 Number, bool WithPlus);
QString makeNumberSearchTextU32(quint32 Number);
// The same rule up to 1000^6 ("kkkkkk").
QString makeNumberSearchTextU64(quint64 Number);
// Always four variants, the last three without grouping: "1,234,567", "1234567", "1234k", "1kk".
QString makeCountSearchText(quint32 Count);

// The multi-length text with WithVariants, else the grouped number alone.
QString formatNumberI64(qint64 Number, bool WithVariants);
QString formatNumberU64(quint64 Number, bool WithVariants);
QString formatNumberU32(quint32 Number, bool WithVariants);

} // namespace zarno::gamewindow
