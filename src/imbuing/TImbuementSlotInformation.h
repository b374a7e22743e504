#pragma once

#include <QString>

namespace zarno::imbuing {

// One imbuement slot of a worn object, as the imbuement tracker shows it.
struct TImbuementSlotInformation
{
    bool isUsed = false;
    QString name;
    quint32 iconId = 0;
    quint64 remainingTimeMs = 0;
    // The server's fifth slot field; kept as it came, nothing reads it yet.
    bool visualization = false;
};

} // namespace zarno::imbuing
