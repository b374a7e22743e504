#pragma once

#include <QString>

namespace zarno::gamewindow {

// An item the character owns that the auction may show off.
struct THighlightItem
{
    quint16 ObjectTypeId = 0;
    quint8 UpgradeTier = 0;
    QString Name;
    QString Description;
    quint32 Amount = 0;
};

} // namespace zarno::gamewindow
