#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::store {

// One part of a transaction made of several, such as one sale of a coin offer in the market.
struct TStoreChildTransaction
{
    // Seconds since the Unix epoch.
    int time = 0;
    QString description;
    // 0 coins, 1 gold.
    int currency = 0;
    qint64 amount = 0;
};

} // namespace zarno::store
