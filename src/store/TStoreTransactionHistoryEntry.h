#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::store {

// One line of the coin transaction history.
struct TStoreTransactionHistoryEntry
{
    int transactionId = 0;
    // Seconds since the Unix epoch.
    quint32 time = 0;
    // 0 purchase or change, 1 gift, 2 refund.
    quint8 kind = 0;
    // Negative for spending.
    qint64 amount = 0;
    QString description;
    // 0 coins, 1 trusted coins, 2 tournament coins.
    int currency = 0;
    bool detailsAvailable = false;
};

} // namespace zarno::store
