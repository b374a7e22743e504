/*
 * Tests time keeping and the helpers built on it. The clock service, the stop watch and the unit
 * conversions run on clocks that the test moves by hand, so their results are exact. The highlight
 * timer needs the real event loop and real waits, while the duration statistic is fed plain
 * numbers and needs no clock.
 */
#include "shared/platform/TClockService.h"
#include "shared/THighlightTimer.h"
#include "shared/TRingBufferStopWatch.h"
#include "shared/TRunningDurationStatistic.h"
#include "support/EventLoop.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

TEST(ClockService, StaysMonotonicWhenTheWallClockJumps)
{
    qint64 Wall = 1765634400000; // ms
    qint64 Monotonic = 5000;
    // The wall clock is given in milliseconds, the monotonic one in nanoseconds. Readings are the
    // wall time first seen plus the monotonic time passed since, so the 5000 already on the
    // monotonic clock must not show up in them.
    shared::TClockService Clock([&Wall]() { return Wall; }, [&Monotonic]() { return Monotonic; });
    EXPECT_EQ(Clock.currentNanoseconds(), Wall * 1000000);

    Monotonic += 2500000; // 2.5 ms pass ...
    Wall -= 3600000; // ... and the system time is set back an hour
    const qint64 Reading = Clock.currentNanoseconds();
    EXPECT_EQ(Reading, 1765634400000LL * 1000000 + 2500000);
    EXPECT_EQ(Clock.currentMilliseconds(), 1765634400002LL);
    EXPECT_EQ(Clock.currentMicroseconds(), 1765634400002500LL);
    EXPECT_EQ(Clock.currentDateTime().toMSecsSinceEpoch(), Wall) << "the date-time follows the wall clock";

    shared::TClockService Live;
    const qint64 First = Live.currentNanoseconds();
    EXPECT_LE(First, Live.currentNanoseconds());
    EXPECT_LE(std::abs(Live.currentMilliseconds() - QDateTime::currentMSecsSinceEpoch()), 1000);
}

TEST(ClockService, ConversionsTruncateTowardsZero)
{
    testsupport::TManualClock Clock;
    // Integer division drops the fraction: -1999999 / 1000000 is -1, where rounding down would
    // give -2.
    Clock.nanoseconds = -1999999;
    EXPECT_EQ(Clock.currentMilliseconds(), -1);
    EXPECT_EQ(Clock.currentMicroseconds(), -1999);
    Clock.nanoseconds = 1999999;
    EXPECT_EQ(Clock.currentMilliseconds(), 1);
    EXPECT_EQ(Clock.currentMicroseconds(), 1999);
}

TEST(RingBufferStopWatch, AveragesTheLastIntervals)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    shared::TRingBufferStopWatch StopWatch(10, pClock);
    EXPECT_EQ(StopWatch.averageMicroseconds(), 0);

    StopWatch.stop(); // no start: nothing stored
    for (int Interval = 1; Interval <= 12; ++Interval) {
        StopWatch.start();
        pClock->nanoseconds += Interval * 1000000;
        StopWatch.stop();
        StopWatch.stop(); // a second stop stores nothing
    }
    // The last ten intervals are 3 .. 12 ms: 75 ms in all.
    EXPECT_EQ(StopWatch.averageMicroseconds(), 7500);

    // With no slots there is nowhere to store an interval, and the average must still be 0 and not
    // a division by zero.
    shared::TRingBufferStopWatch Empty(0, pClock);
    Empty.start();
    pClock->nanoseconds += 1000;
    Empty.stop();
    EXPECT_EQ(Empty.averageMicroseconds(), 0);
}

TEST(HighlightTimer, HighlightsForTheIntervalAndRestarts)
{
    shared::THighlightTimer Timer(400);
    QSignalSpy Timeout(&Timer, &shared::THighlightTimer::timeout);
    QSignalSpy Changed(&Timer, &shared::THighlightTimer::changed);
    Timer.start();
    EXPECT_TRUE(Timer.property("highlighted").toBool());
    testsupport::processEventsFor(250);
    // The restart comes 250 ms into the 400 ms interval. After another 250 ms, 500 ms from the
    // first start, the highlight holds only because the interval began anew.
    Timer.start(); // restarts the full interval
    testsupport::processEventsFor(250);
    EXPECT_TRUE(Timer.isHighlighted());
    ASSERT_TRUE(testsupport::waitUntil([&Timeout]() { return Timeout.count() == 1; }));
    EXPECT_FALSE(Timer.isHighlighted());
    EXPECT_FALSE(Timeout[0][0].toBool());
    // Going on and going off make two changes; the third belongs to the restart, although the
    // highlight was already on.
    EXPECT_EQ(Changed.count(), 3);

    Timer.start();
    Timer.stop();
    EXPECT_FALSE(Timer.isHighlighted());
    // Longer than the 400 ms interval, so a timer that stop had left running would be caught here.
    testsupport::processEventsFor(500);
    EXPECT_EQ(Timeout.count(), 1);
}

} // namespace

TEST(RunningDurationStatistic, KeepsCountTruncatedMeanMinimumAndMaximum)
{
    const struct {
        const char* name;
        std::vector<qint64> samples;
        qint64 count, mean, minimum, maximum;
    } Rows[] = {
        { "no sample", {}, 0, 0, 0, 0 },
        { "one sample", { 250 }, 1, 250, 250, 250 },
        // (0 * 0 + 10) / 1 = 10, (10 * 1 + 3) / 2 = 6, (6 * 2 + 2) / 3 = 4: the running mean truncates each time.
        { "truncating mean", { 10, 3, 2 }, 3, 4, 2, 10 },
        { "a later sample lowers the minimum", { 40, 90, 5 }, 3, 45, 5, 90 },
    };
    // The order of samples matters to a truncating mean: 10, 3, 2 ends at 4, while 2, 10, 3 would
    // give 2, 6 and then 5. In the last row it goes 40, 65, (65 * 2 + 5) / 3 = 45.
    for (const auto& Row : Rows) {
        shared::TRunningDurationStatistic Statistic;
        for (const qint64 Sample : Row.samples) {
            Statistic.add(Sample);
        }
        EXPECT_EQ(Statistic.count(), Row.count) << Row.name;
        EXPECT_EQ(Statistic.mean(), Row.mean) << Row.name;
        EXPECT_EQ(Statistic.minimum(), Row.minimum) << Row.name;
        EXPECT_EQ(Statistic.maximum(), Row.maximum) << Row.name;
    }
}
