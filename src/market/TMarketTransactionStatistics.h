#pragma once

#include <QtGlobal>

#include <limits>
#include <vector>

namespace zarno::market {

// The transactions of one side of an item, one entry per day, with the totals over all days.
struct TMarketTransactionStatistics
{
    struct TDay
    {
        quint32 transactions = 0;
        quint64 totalPrice = 0;
        quint64 lowestPrice = 0;
        quint64 highestPrice = 0;
    };

    std::vector<TDay> days;
    quint32 numberOfTransactions = 0;
    quint64 totalPrice = 0;
    quint64 highestPrice = 0;
    quint64 lowestPrice = std::numeric_limits<quint64>::max();

    // Sums the days into the totals; a lowest price nobody undercut reads 0.
    void computeTotals();
    // The total price per transaction, rounded down; 0 without transactions.
    quint64 averagePrice() const;
};

} // namespace zarno::market
