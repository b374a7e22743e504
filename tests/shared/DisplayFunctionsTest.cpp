/*
 * Pins a market fee, a scale maximum and a version string with chosen inputs and exact results.
 * The tests share no state and can run in any order.
 */
#include "shared/BuildNumber.h"
#include "shared/MarketFee.h"
#include "shared/ScaleMaximum.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MarketFee, TwoPercentRoundedUpWithinItsBounds)
{
    struct TCase
    {
        quint32 amount;
        quint64 price;
        quint64 fee;
    };
    // The rows show 2 percent of amount times price, rounded up and held between 20 and 250000. 1
    // x 1001 gives 20.02 and so 21; 1 x 12500000 reaches 250000 exactly. In the last row the
    // product is 2^64, which would wrap to 0.
    const std::vector<TCase> Cases = {
        { 1, 100, 20 },
        { 1, 1001, 21 },
        { 1, 0, 20 },
        { 0, 1000000, 20 },
        { 10, 50000, 10000 },
        { 1000, 100000000, 250000 },
        { 1, 12500000, 250000 },
        // The product needs more than 64 bits; wrapped, it would read as a small total and charge 20.
        { std::numeric_limits<quint32>::max(), std::numeric_limits<quint64>::max(), 250000 },
        { 2, (std::numeric_limits<quint64>::max() / 2) + 1, 250000 },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(zarno::shared::calculateMarketFee(Case.amount, Case.price), Case.fee)
            << Case.amount << " x " << Case.price;
    }
}

TEST(ScaleMaximum, FollowsTheDataWithHeadroomAndKeepsItsBand)
{
    struct TCase
    {
        double maximum;
        double value;
        double expected;
    };
    // 101 exceeds the maximum, so a fifth is added and the result rounded up: 121.2 becomes 122.
    // 50 is low enough to shrink the scale to 60, while 72 leaves it at 100.
    const std::vector<TCase> Cases = {
        { 100, 72, 100 },
        { 100, 100, 100 },
        { 100, 101, 122 },
        { 100, 50, 60 },
        { 100, 0, 1 },
        { 1, 0.5, 1 },
    };
    for (const TCase& Case : Cases) {
        EXPECT_DOUBLE_EQ(zarno::shared::adjustScaleMaximum(Case.maximum, Case.value), Case.expected)
            << Case.maximum << " / " << Case.value;
    }
}

TEST(BuildNumber, FollowsTheVersionAfterAPointWhenThereIsOne)
{
    EXPECT_EQ(zarno::shared::appendBuildNumber("13.34", "14646"), "13.34.14646");
    // An empty build number adds no trailing point.
    EXPECT_EQ(zarno::shared::appendBuildNumber("13.34", ""), "13.34");
    EXPECT_EQ(zarno::shared::appendBuildNumber("2.0"),
        QStringLiteral("2.0.") + QString::fromLatin1(zarno::shared::ClientBuildNumber));
}

} // namespace
