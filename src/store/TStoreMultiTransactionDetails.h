#pragma once

#include "store/TStoreChildTransaction.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::store {

// The details of a coin offer in the market that sold in several parts.
struct TStoreMultiTransactionDetails
{
    QString characterName;
    int totalCoins = 0;
    int soldCoins = 0;
    int coinsRemainingInMarket = 0;
    qint64 pricePerPiece = 0;
    qint64 receivedGold = 0;
    std::vector<TStoreChildTransaction> childTransactions;
};

} // namespace zarno::store
