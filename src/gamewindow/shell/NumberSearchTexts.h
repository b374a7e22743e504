#pragma once

#include <QString>

// Numbers as the lists and counters of the game window show them, also in the shortened forms that narrow
// text items fall back to.
namespace zarno::gamewindow {

// English digit grouping whatever the machine's locale: 1234567 reads "1,234,567", -1234 "-1,234".
QString formatGroupedI64(qint64 Number);
// The grouped number, then for every power of 1000 it reaches (up to 1000^6) the number in thousands, millions
// and so on with and without a space before the "k" letters; joined by U+009C, longest first. WithPlus puts a
// "+" before positive numbers.
QString makeNumberSearchTextI64(qint64 Number, bool WithPlus);

} // namespace zarno::gamewindow
