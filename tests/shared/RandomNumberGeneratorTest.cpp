#include "shared/TRandomNumberGenerator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>

namespace {

using shared::TRandomNumberGenerator;

TEST(RandomNumberGenerator, OneProcessWideInstance)
{
    EXPECT_EQ(TRandomNumberGenerator::instance().get(), TRandomNumberGenerator::instance().get());
}

TEST(RandomNumberGenerator, AnEmptyRangeGivesItsOneValueForEveryType)
{
    TRandomNumberGenerator Generator;
    EXPECT_EQ(Generator.getRandom(std::size_t { 5 }, std::size_t { 5 }), 5u);
    EXPECT_EQ(Generator.getRandom(std::chrono::milliseconds(5), std::chrono::milliseconds(5)).count(), 5);
    EXPECT_EQ(Generator.getRandom(qint32 { 5 }, qint32 { 5 }), 5);
    EXPECT_EQ(Generator.getRandom(qint64 { 5 }, qint64 { 5 }), 5);
    EXPECT_EQ(Generator.getRandom(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(Generator.getRandom(quint32 { 5 }, quint32 { 5 }), 5u);
    EXPECT_EQ(Generator.getRandom(5L, 5L), 5L);
}

// Every draw stays inside its range and, over enough draws, every value of a small range turns up.
template <typename T> std::set<T> drawsOf(TRandomNumberGenerator& Generator, T Min, T Max)
{
    std::set<T> Seen;
    for (int Draw = 0; Draw < 400; ++Draw) {
        const T Value = Generator.getRandom(Min, Max);
        EXPECT_LE(Min, Value);
        EXPECT_LE(Value, Max);
        Seen.insert(Value);
    }
    return Seen;
}

TEST(RandomNumberGenerator, IntegerDrawsCoverTheClosedRange)
{
    TRandomNumberGenerator Generator;
    EXPECT_EQ(drawsOf<std::size_t>(Generator, 3, 6).size(), 4u);
    EXPECT_EQ(drawsOf<qint32>(Generator, -2, 1).size(), 4u);
    EXPECT_EQ(drawsOf<qint64>(Generator, -2, 1).size(), 4u);
    EXPECT_EQ(drawsOf<quint32>(Generator, 7, 10).size(), 4u);
    EXPECT_EQ(drawsOf<long>(Generator, -1, 2).size(), 4u);
    std::set<qint64> Durations;
    for (int Draw = 0; Draw < 400; ++Draw) {
        Durations.insert(Generator.getRandom(std::chrono::milliseconds(100), std::chrono::milliseconds(103)).count());
    }
    EXPECT_EQ(Durations, (std::set<qint64> { 100, 101, 102, 103 }));
    // The whole width of a type is a valid range.
    const qint64 Lowest = std::numeric_limits<qint64>::min();
    const qint64 Highest = std::numeric_limits<qint64>::max();
    EXPECT_EQ(drawsOf<qint64>(Generator, Lowest, Highest).size(), 400u);
}

TEST(RandomNumberGenerator, FloatDrawsStayInTheHalfOpenRangeAndSpreadOverIt)
{
    TRandomNumberGenerator Generator;
    float Lowest = 3.0f;
    float Highest = 1.0f;
    for (int Draw = 0; Draw < 2000; ++Draw) {
        const float Value = Generator.getRandom(1.0f, 3.0f);
        ASSERT_GE(Value, 1.0f);
        ASSERT_LE(Value, 3.0f);
        Lowest = std::min(Lowest, Value);
        Highest = std::max(Highest, Value);
    }
    EXPECT_LT(Lowest, 1.1f);
    EXPECT_GT(Highest, 2.9f);
    EXPECT_EQ(Generator.getRandom(-4.0f, -4.0f), -4.0f);
}

} // namespace
