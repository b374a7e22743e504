#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::authentication {

// A payment due for a character bought at auction.
struct TCharacterTradePayment
{
    QString Name;
    qint32 DueAmount = 0;
    // Seconds since the epoch.
    quint32 DueTimestamp = 0;
};

} // namespace zarno::authentication
