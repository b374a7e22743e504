#include "sessiondump/TSessiondumpProgressClockService.h"
#include "shared/platform/TTimeLapseClockService.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QDateTime>

using zarno::sessiondump::TSessiondumpProgressClockService;

TEST(SessiondumpClocks, TheTimeLapseClockScalesWhatPassesAndCountsNoPausedSpan)
{
    const auto pBase = std::make_shared<testsupport::TManualClock>();
    pBase->setMilliseconds(5000);
    shared::TTimeLapseClockService Clock(pBase);
    EXPECT_EQ(Clock.currentMilliseconds(), 5000) << "it starts at the base clock's time";

    pBase->advanceMilliseconds(100);
    EXPECT_EQ(Clock.currentMilliseconds(), 5100);
    Clock.setSpeed(2.5);
    pBase->advanceMilliseconds(100);
    EXPECT_EQ(Clock.currentMilliseconds(), 5350);

    Clock.pause();
    EXPECT_EQ(Clock.speed(), 0.0);
    pBase->advanceMilliseconds(10000);
    EXPECT_EQ(Clock.currentMilliseconds(), 5350) << "a paused span is not counted";
    Clock.pause();
    Clock.resume();
    EXPECT_EQ(Clock.speed(), 2.5) << "a second pause does not forget the speed";
    pBase->advanceMilliseconds(2);
    EXPECT_EQ(Clock.currentMilliseconds(), 5355);
    EXPECT_EQ(Clock.currentMicroseconds(), 5355000);

    const QDateTime Recorded = QDateTime::fromSecsSinceEpoch(1797000000, Qt::UTC);
    Clock.setStartDateTime(Recorded);
    Clock.setElapsed(0);
    EXPECT_EQ(Clock.currentDateTime().toMSecsSinceEpoch(), Recorded.toMSecsSinceEpoch());
    EXPECT_EQ(Clock.startTime(), Recorded.toMSecsSinceEpoch() * 1000000);
    pBase->advanceMilliseconds(4);
    EXPECT_EQ(Clock.currentDateTime().toMSecsSinceEpoch(), Recorded.toMSecsSinceEpoch() + 10);
}

TEST(SessiondumpClocks, TheProgressRunsOnlyWhileStartedAndNotPaused)
{
    const auto pBase = std::make_shared<testsupport::TManualClock>();
    TSessiondumpProgressClockService Clock(pBase);
    EXPECT_FALSE(Clock.isProgressRunning());
    pBase->advanceMilliseconds(500);
    EXPECT_EQ(Clock.progress(), 0) << "a new progress clock stands still at 0";

    Clock.startProgress();
    pBase->advanceMilliseconds(300);
    EXPECT_EQ(Clock.progress(), 300);
    Clock.pauseProgress();
    pBase->advanceMilliseconds(300);
    EXPECT_EQ(Clock.progress(), 300);
    Clock.setProgress(1000);
    EXPECT_EQ(Clock.progress(), 1000) << "a frozen progress takes the value";
    Clock.resumeProgress();
    pBase->advanceMilliseconds(50);
    EXPECT_EQ(Clock.progress(), 1050);
    Clock.setProgress(2000);
    pBase->advanceMilliseconds(50);
    EXPECT_EQ(Clock.progress(), 2050) << "a running progress goes on from the value";

    // A clock pause stops the progress with the whole replayed world.
    Clock.pause();
    pBase->advanceMilliseconds(1000);
    EXPECT_EQ(Clock.progress(), 2050);
    EXPECT_TRUE(Clock.isProgressRunning());
}
