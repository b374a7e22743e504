#pragma once

#include <QString>

namespace zarno::input {

// Qt reports Shift+Tab as "Shift+Backtab"; the options store and show it as "Shift+Tab". Every "Backtab" is
// replaced, case-sensitively. The keyboard applies the same rule to what it records.
inline QString normalizeBacktabKeyText(QString KeyText)
{
    return KeyText.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
}

} // namespace zarno::input
