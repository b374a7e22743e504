#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::trade {

// One payment due for a character bought at auction.
struct TDuePaymentInformation
{
    QString CharacterName;
    quint32 DueAmount = 0;
    // Seconds since the epoch.
    quint32 DueDate = 0;
};

} // namespace zarno::trade
