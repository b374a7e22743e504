#pragma once

#include <QString>

namespace zarno::input {

// Qt reports Shift+Tab as "Shift+Backtab"; the options store and show it as "Shift+Tab". Every "Backtab" is
// replaced, case-sensitively. Inline so that the options can apply the same rule without linking the input area.
inline QString normalizeBacktabKeyText(QString KeyText)
{
    return KeyText.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
}

} // namespace zarno::input
