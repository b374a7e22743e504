/*
 * Checks the time-driven animation helpers with hand-picked timestamps, so no clock is involved.
 * The two tweens turn a time between start and end into a progress or a map position, and update
 * returns true on the call that completes them. The outfit animator derives its phase duration
 * from the duration of a step, and getPhase reads what the last update left behind.
 */
#include "animation/TDurationTween.h"
#include "animation/TMovingOutfitAnimator.h"
#include "animation/TWorldMapLinearMovementTween.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::animation::TDurationTween;
using zarno::animation::TMovingOutfitAnimator;

TEST(DurationTween, ReportsTheUpdateThatFinishesIt)
{
    TDurationTween Tween(1000, 1100);
    EXPECT_FALSE(Tween.isFinished());
    EXPECT_FALSE(Tween.update(990));
    EXPECT_DOUBLE_EQ(Tween.getProgress(), 0.0);
    EXPECT_FALSE(Tween.update(1050));
    EXPECT_DOUBLE_EQ(Tween.getProgress(), 0.5);
    EXPECT_TRUE(Tween.update(1100));
    EXPECT_TRUE(Tween.isFinished());
    EXPECT_FALSE(Tween.update(1200));
    EXPECT_DOUBLE_EQ(Tween.getProgress(), 1.0);
}

TEST(DurationTween, AnEmptySpanIsFinishedFromTheStart)
{
    const struct
    {
        qint64 now;
        double progress;
    } Cases[] = { { 499, 0.0 }, { 500, 0.0 }, { 501, 1.0 } };
    for (const auto& Case : Cases) {
        TDurationTween Tween(500, 500);
        EXPECT_TRUE(Tween.isFinished());
        // No update can be the finishing one here, so the result is false even at 501. Progress is
        // still 0 at 500 and jumps straight to 1 after it.
        EXPECT_FALSE(Tween.update(Case.now));
        EXPECT_DOUBLE_EQ(Tween.getProgress(), Case.progress) << Case.now;
    }
}

TEST(WorldMapLinearMovementTween, RoundsTowardZeroAfterAddingAHalf)
{
    zarno::animation::TWorldMapLinearMovementTween Tween(0, 300, { 100, 100, 7 }, { 90, 131, 5 });
    Tween.update(100);
    // -10 / 3 + 0.5 = -2.83 truncates to -2; 31 / 3 + 0.5 = 10.83 truncates to 10; z stays.
    EXPECT_EQ(Tween.getCurrentPoint(), zarno::worldmap::TWorldMapSubfieldCoordinate(98, 110, 7));
    // Even at the end: -10 + 0.5 truncates to -9.
    EXPECT_TRUE(Tween.update(300));
    // x ends one short of its target 90, while y arrives because 31 + 0.5 truncates to 31.
    EXPECT_EQ(Tween.getCurrentPoint(), zarno::worldmap::TWorldMapSubfieldCoordinate(91, 131, 7));
}

TEST(MovingOutfitAnimator, PingPongRunsForthAndBack)
{
    TMovingOutfitAnimator Animator(4, true, 280, 720);
    Animator.setStepTiming(600, 0); // cycle of 6 phases: 100 ms each
    std::vector<qint32> Phases;
    for (qint64 Now = 0; Now <= 700; Now += 100) {
        Animator.update(Now);
        Phases.push_back(Animator.getPhase());
    }
    EXPECT_EQ(Phases, (std::vector<qint32> { 0, 1, 2, 3, 2, 1, 0, 1 }));

    // Forth and back takes 2 x 4 - 2 = 6 steps for four phases; the same count is 0 for one phase,
    // which must still give phase 0.
    TMovingOutfitAnimator Single(1, true, 280, 720);
    Single.setStepTiming(600, 0);
    for (qint64 Now = 0; Now <= 1000; Now += 137) {
        Single.update(Now);
        EXPECT_EQ(Single.getPhase(), 0);
    }
}

TEST(MovingOutfitAnimator, PhaseDurationFollowsTheStepWithinTheCycleBounds)
{
    const struct
    {
        qint64 step;
        qint64 phase;
    } Cases[] = { { 600, 75 }, { 2000, 90 }, { 200, 35 } };
    // 600 / 8 = 75. A step of 2000 is cut to 720, giving 90, and one of 200 is raised to 280,
    // giving 35.
    for (const auto& Case : Cases) {
        TMovingOutfitAnimator Animator(8, false, 280, 720);
        Animator.setStepTiming(Case.step, 0);
        EXPECT_EQ(Animator.getPhaseDuration(), Case.phase) << Case.step;
    }
}

TEST(MovingOutfitAnimator, AChangeOfPaceKeepsThePhaseAndTheSameStepChangesNothing)
{
    TMovingOutfitAnimator Animator(8, false, 280, 720);
    Animator.setStepTiming(600, 1000);
    Animator.update(1000 + 3 * 75 + 30); // phase 3, 40 % into it
    EXPECT_EQ(Animator.getPhase(), 3);
    EXPECT_DOUBLE_EQ(Animator.getStoredPhaseFraction(), 0.4);

    Animator.setStepTiming(600, 5000); // the same duration again: the timing stays
    Animator.update(1000 + 4 * 75);
    EXPECT_EQ(Animator.getPhase(), 4);

    // The walk resumes from phase 4 of the last update at 1300. The old timing would have reached
    // phase 5 by 2000: 1000 / 75 = 13, and 13 modulo 8 is 5.
    Animator.setStepTiming(400, 2000); // 50 ms phases, starting where the walk stood
    Animator.update(2000);
    EXPECT_EQ(Animator.getPhase(), 4);
    Animator.update(2050);
    EXPECT_EQ(Animator.getPhase(), 5);
}

TEST(MovingOutfitAnimator, NoPhasesOrNoPaceLeaveTheFirstPhase)
{
    TMovingOutfitAnimator NoPhases(0, false, 280, 720);
    NoPhases.setStepTiming(600, 0);
    NoPhases.update(12345);
    EXPECT_EQ(NoPhases.getPhase(), 0);

    TMovingOutfitAnimator NoPace(8, false, 0, 0);
    // Bounds of 0 squeeze the cycle to nothing, yet phase and fraction must still read 0.
    NoPace.setStepTiming(600, 0);
    NoPace.update(12345);
    EXPECT_EQ(NoPace.getPhase(), 0);
    EXPECT_DOUBLE_EQ(NoPace.getPhaseFraction(12345), 0.0);
}
