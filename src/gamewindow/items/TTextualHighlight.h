#pragma once

#include <QString>

namespace zarno::gamewindow {

// A textual fact about the character that the auction may show off; store items are listed as such facts too.
struct TTextualHighlight
{
    QString CategoryIcon;
    QString Category;
    quint32 HighlightId = 0;
    QString Highlight;
};

} // namespace zarno::gamewindow
