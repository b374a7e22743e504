/*
 * Folds the daily records into totals and derives the average from them, so computeTotals has to
 * run after days changes and before averagePrice is read.
 */
#include "market/TMarketTransactionStatistics.h"

#include <algorithm>

namespace zarno::market {

void TMarketTransactionStatistics::computeTotals()
{
    numberOfTransactions = 0;
    totalPrice = 0;
    highestPrice = 0;
    // Starts at the largest value so that any real price undercuts it: 40, then 25, leaves 25.
    lowestPrice = std::numeric_limits<quint64>::max();
    for (const TDay& Day : days) {
        numberOfTransactions += Day.transactions;
        totalPrice += Day.totalPrice;
        highestPrice = std::max(highestPrice, Day.highestPrice);
        lowestPrice = std::min(lowestPrice, Day.lowestPrice);
    }
    if (lowestPrice == std::numeric_limits<quint64>::max())
        lowestPrice = 0;
}

quint64 TMarketTransactionStatistics::averagePrice() const
{
    if (numberOfTransactions == 0)
        return 0;
    // Integer division: a double would round totals above 2^53.
    return totalPrice / numberOfTransactions;
}

} // namespace zarno::market
