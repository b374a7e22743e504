/*
 * Checks that the average price is the summed total over the summed count in whole numbers, and 0
 * when nothing was traded. The totals are computed after the days are filled in and before the
 * average is read.
 */
#include "market/TMarketTransactionStatistics.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using zarno::market::TMarketTransactionStatistics;

TEST(MarketTransactionStatistics, TheAverageIsTheTotalDividedByTheCountRoundedDown)
{
    constexpr quint64 Largest = std::numeric_limits<quint64>::max();
    // A day begins with its count and its total, so the third row gives (7 + 4) / (2 + 1) = 11 /
    // 3, rounded down to 3.
    const struct
    {
        const char* pName;
        std::vector<TMarketTransactionStatistics::TDay> Days;
        quint64 Average;
    } Cases[] = {
        { "no day listed", {}, 0 },
        { "days without transactions", { { 0, 0, 0, 0 }, { 0, 0, 0, 0 } }, 0 },
        { "rounded down", { { 2, 7, 3, 4 }, { 1, 4, 4, 4 } }, 3 },
        // 2^53 + 1 has no double of its own: through a double it came out one too low or high.
        { "a total above 2^53 stays exact", { { 1, (quint64(1) << 53) + 1, 0, 0 } }, (quint64(1) << 53) + 1 },
        { "the largest total over three", { { 3, Largest, 0, 0 } }, Largest / 3 },
    };
    for (const auto& Case : Cases) {
        TMarketTransactionStatistics Statistics;
        Statistics.days = Case.Days;
        Statistics.computeTotals();
        EXPECT_EQ(Statistics.averagePrice(), Case.Average) << Case.pName;
    }
}

} // namespace
