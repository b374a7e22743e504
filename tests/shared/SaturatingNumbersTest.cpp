#include "shared/SaturatingNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(SaturatingNumbers, DoublesBecomeIntegersWithinTheTypesRange)
{
    struct TCase
    {
        double value;
        quint64 asUnsigned64;
        quint32 asUnsigned32;
        qint32 asSigned32;
    };
    const double Infinity = std::numeric_limits<double>::infinity();
    const std::vector<TCase> Cases = {
        { 1500.0, 1500, 1500, 1500 },
        { 1500.9, 1500, 1500, 1500 },
        { 0.0, 0, 0, 0 },
        { -5.0, 0, 0, 0 },
        { std::nan(""), 0, 0, 0 },
        { -Infinity, 0, 0, 0 },
        { Infinity, std::numeric_limits<quint64>::max(), std::numeric_limits<quint32>::max(),
            std::numeric_limits<qint32>::max() },
        { 2147483647.0, 2147483647, 2147483647, 2147483647 },
        { 4294967296.0, 4294967296, std::numeric_limits<quint32>::max(), std::numeric_limits<qint32>::max() },
        { 18446744073709551616.0, std::numeric_limits<quint64>::max(), std::numeric_limits<quint32>::max(),
            std::numeric_limits<qint32>::max() },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(zarno::shared::clampedFromDouble<quint64>(Case.value), Case.asUnsigned64) << Case.value;
        EXPECT_EQ(zarno::shared::clampedFromDouble<quint32>(Case.value), Case.asUnsigned32) << Case.value;
        EXPECT_EQ(zarno::shared::clampedFromDouble<qint32>(Case.value), Case.asSigned32) << Case.value;
    }
    EXPECT_EQ(zarno::shared::clampedFromDouble<qint64>(1e19), std::numeric_limits<qint64>::max());
}

TEST(SaturatingNumbers, SumsAndDifferencesHoldAtTheLimits)
{
    constexpr quint64 Most = std::numeric_limits<quint64>::max();
    constexpr qint64 MostSigned = std::numeric_limits<qint64>::max();
    constexpr qint64 LeastSigned = std::numeric_limits<qint64>::min();
    EXPECT_EQ(zarno::shared::saturatingAdd<quint64>(Most - 1, 5), Most);
    EXPECT_EQ(zarno::shared::saturatingAdd<quint64>(2, 3), 5u);
    EXPECT_EQ(zarno::shared::saturatingAdd<qint64>(MostSigned, 1), MostSigned);
    EXPECT_EQ(zarno::shared::saturatingAdd<qint64>(LeastSigned, -1), LeastSigned);
    EXPECT_EQ(zarno::shared::saturatingAdd<qint64>(-7, 3), -4);
    EXPECT_EQ(zarno::shared::saturatingMultiply<quint64>(Most / 2, 3), Most);
    EXPECT_EQ(zarno::shared::saturatingMultiply<quint64>(300, 25), 7500u);
    EXPECT_EQ(zarno::shared::saturatingDifference<qint64>(Most, quint64(0)), MostSigned);
    EXPECT_EQ(zarno::shared::saturatingDifference<qint64>(quint64(0), Most), LeastSigned);
    EXPECT_EQ(zarno::shared::saturatingDifference<qint64>(quint64(1000), quint64(1500)), -500);
    EXPECT_EQ(zarno::shared::saturatingDifference<qint64>(quint64(0), quint64(MostSigned) + 1), LeastSigned);
}

} // namespace
