/*
 * Checks the arithmetic behind the analysers' time series. The first two tests cover the weighted
 * average: a kernel of rising weights is built for a window size and then multiplied with the
 * values of a window. The last one follows an item history minute by minute, using the shard and
 * the bell of the priced fixtures, until its oldest entries drop out.
 */
#include "AnalyserFixtures.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "cyclopedia/analysers/TAnalyserItemHistory.h"
#include "cyclopedia/analysers/WeightedAverage.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using zarno::cyclopedia::makeWeightedAverageKernel;
using zarno::cyclopedia::TAnalyserItemHistory;
using zarno::cyclopedia::weightedSum;

TEST(AnalyserTimeSeriesTest, KernelsRiseLinearlyAndAddUpToOne)
{
    struct TCase
    {
        unsigned size;
        std::vector<double> weights;
    };
    const std::vector<TCase> Cases = {
        { 0, {} },
        { 1, { 1.0 } },
        { 3, { 1.0 / 6, 2.0 / 6, 3.0 / 6 } },
    };
    for (const TCase& Case : Cases) {
        const auto Kernel = makeWeightedAverageKernel(Case.size);
        // Stops on a size mismatch, since the loop indexes the expected weights by the kernel's
        // size.
        ASSERT_EQ(Kernel.size(), Case.weights.size()) << Case.size;
        for (size_t I = 0; I < Kernel.size(); ++I) {
            EXPECT_DOUBLE_EQ(Kernel[I], Case.weights[I]) << Case.size << " weight " << I;
        }
    }
    // Weight number i of n is i divided by n(n+1)/2. The newest is therefore 2/(n+1), which is
    // 0.125 for 15, and the oldest of 15 is 1/120. The sum gets a tolerance because adding 900
    // rounded weights need not give exactly 1.
    for (const unsigned Size : { 15u, 900u }) {
        const auto Kernel = makeWeightedAverageKernel(Size);
        EXPECT_NEAR(std::accumulate(Kernel.begin(), Kernel.end(), 0.0), 1.0, 1e-12) << Size;
        EXPECT_DOUBLE_EQ(Kernel.back(), 2.0 / (Size + 1)) << Size;
    }
    EXPECT_DOUBLE_EQ(makeWeightedAverageKernel(15).front(), 2.0 / 240);
}

TEST(AnalyserTimeSeriesTest, TheWeightedSumNeedsAFullWindow)
{
    const auto Three = makeWeightedAverageKernel(3);
    // 1/6 * 6 + 2/6 * 12 + 3/6 * 18: the newest weighs most.
    EXPECT_DOUBLE_EQ(weightedSum(Three, std::vector<double> { 6, 12, 18 }), 14.0);
    // A longer window only uses as many values as the kernel has weights, from its oldest.
    EXPECT_DOUBLE_EQ(weightedSum(Three, std::vector<quint32> { 6, 12, 18, 1000 }), 14.0);
    // Two values for three weights give 0, not the partial sum of 5.
    EXPECT_DOUBLE_EQ(weightedSum(Three, std::vector<double> { 6, 12 }), 0.0);
    EXPECT_DOUBLE_EQ(weightedSum(makeWeightedAverageKernel(0), std::vector<double> { 6, 12 }), 0.0);
    // Unsigned 32-bit values are summed as doubles, without wrapping.
    EXPECT_DOUBLE_EQ(weightedSum(makeWeightedAverageKernel(1), std::vector<quint32> { 4294967295u }), 4294967295.0);
}

TEST(AnalyserTimeSeriesTest, ANewItemHistoryStartsWithFifteenEmptyMinutesAndItsFirstCount)
{
    const auto pAppearances = analyserfixtures::pricedAppearances();
    zarno::appearances::TAppearanceInstanceFactory Factory(pAppearances);
    // The name differs from the fixture's "amber shard", so the check below shows that the given
    // name is kept.
    TAnalyserItemHistory Stack(
        Factory.createCumulativeObject(analyserfixtures::ShardObject, 25, {}), QStringLiteral("Glass Shard"));
    EXPECT_EQ(Stack.objectType, analyserfixtures::ShardObject);
    EXPECT_EQ(Stack.name, QStringLiteral("Glass Shard"));
    EXPECT_EQ(Stack.price, 0u);
    EXPECT_EQ(Stack.totalCount, 25);
    std::vector<qint32> Expected(15, 0);
    Expected.push_back(25);
    EXPECT_EQ(std::vector<qint32>(Stack.minuteCounts.begin(), Stack.minuteCounts.end()), Expected);
    EXPECT_EQ(Stack.countOfLastHour(), 25);

    // 59 minutes on, the first count is still within the hour; at 60 the full ring has let it go.
    for (int Minute = 0; Minute < 59; ++Minute) {
        Stack.startMinute();
    }
    EXPECT_EQ(Stack.countOfLastHour(), 25);
    // The history began with 16 entries, so 59 starts filled it to 75 with the 25 at index 15, the
    // first of the last 60. Each of these 15 starts drops one entry at the front, which moves the
    // 25 to index 0.
    for (int Minute = 59; Minute < 74; ++Minute) {
        Stack.startMinute();
    }
    ASSERT_EQ(Stack.minuteCounts.size(), 75u);
    EXPECT_EQ(Stack.minuteCounts.front(), 25);
    EXPECT_EQ(Stack.countOfLastHour(), 0);
    EXPECT_EQ(Stack.totalCount, 25);

    // An object that is not a stack counts as one piece.
    const TAnalyserItemHistory Single(
        Factory.createObject(analyserfixtures::BellObject, zarno::worldmap::TWorldMapCoordinate(), {}), QString());
    EXPECT_EQ(Single.countOfLastHour(), 1);
}
