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
    // The remaining time runs down (the server's fifth slot field); the tracker counts only running times down.
    bool running = false;
};

} // namespace zarno::imbuing
