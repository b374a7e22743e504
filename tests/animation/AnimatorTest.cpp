#include "animation/TAnimator.h"
#include "animation/TSpriteAnimation.h"
#include "shared/TRandomNumberGenerator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zarno::appearances::EAnimationLoopType;
using zarno::appearances::TSpriteAnimation;

TSpriteAnimation animation(const std::vector<qint64>& Durations, EAnimationLoopType LoopType, quint32 LoopCount = 0)
{
    TSpriteAnimation Animation;
    for (const qint64 Duration : Durations) {
        Animation.appendFixedPhase(Duration);
    }
    Animation.loopType = LoopType;
    Animation.loopCount = LoopCount;
    return Animation;
}

// The phase shown after each update, updating once at the start of every 100 ms step, and whether the animation
// had finished after the last one.
std::pair<std::vector<qint32>, bool> phasesEvery100Ms(const TSpriteAnimation& Animation, int Steps)
{
    zarno::animation::TAnimator Animator(Animation, 0);
    std::vector<qint32> Phases;
    for (int Step = 0; Step < Steps; ++Step) {
        Animator.update(Step * 100);
        Phases.push_back(Animator.getCurrentPhase());
    }
    return { Phases, Animator.finished };
}

TEST(Animator, PhaseSequencesOfTheLoopTypes)
{
    struct Row
    {
        const char* name;
        TSpriteAnimation animation;
        std::vector<qint32> phases;
        bool finished;
    };
    const Row Rows[] = {
        { "one phase, for ever", animation({ 100 }, EAnimationLoopType::INFINITE), { 0, 0, 0, 0 }, false },
        { "three phases, for ever", animation({ 100, 100, 100 }, EAnimationLoopType::INFINITE), { 0, 1, 2, 0, 1, 2, 0 },
            false },
        { "counted twice, then stays on the last", animation({ 100, 100, 100 }, EAnimationLoopType::COUNTED, 2),
            { 0, 1, 2, 0, 1, 2, 2, 2, 2 }, true },
        { "counted twice, still in its last pass", animation({ 100, 100, 100 }, EAnimationLoopType::COUNTED, 2),
            { 0, 1, 2, 0, 1, 2 }, false },
        // Each 100 ms ends a pass: the second end is the last.
        { "one phase counted twice", animation({ 100 }, EAnimationLoopType::COUNTED, 2), { 0, 0, 0 }, true },
        { "one phase counted twice, in its last pass", animation({ 100 }, EAnimationLoopType::COUNTED, 2), { 0, 0 },
            false },
        { "ping-pong", animation({ 100, 100, 100 }, EAnimationLoopType::PINGPONG), { 0, 1, 2, 1, 0, 1, 2, 1, 0 },
            false },
        { "ping-pong of two", animation({ 100, 100 }, EAnimationLoopType::PINGPONG), { 0, 1, 0, 1, 0 }, false },
        // The data is expected to give ping-pong at least two phases; one stays put instead of leaving the range.
        { "ping-pong of one", animation({ 100 }, EAnimationLoopType::PINGPONG), { 0, 0, 0, 0 }, false },
        { "a phase of 200 ms", animation({ 100, 200 }, EAnimationLoopType::INFINITE), { 0, 1, 1, 0, 1, 1, 0 }, false },
        { "no phases", animation({}, EAnimationLoopType::INFINITE), { 0, 0, 0 }, false },
    };
    for (const Row& Case : Rows) {
        const auto [Phases, Finished] = phasesEvery100Ms(Case.animation, static_cast<int>(Case.phases.size()));
        EXPECT_EQ(Phases, Case.phases) << Case.name;
        EXPECT_EQ(Finished, Case.finished) << Case.name;
    }
}

TEST(Animator, ZeroMinimumDurationsNeverLeaveTheStartPhase)
{
    TSpriteAnimation Animation = animation({ 0, 0, 0 }, EAnimationLoopType::INFINITE);
    Animation.defaultStartPhase = 1;
    zarno::animation::TAnimator Animator(Animation, 0);
    for (const qint64 Now : { 0, 1, 1000, 1000000 }) {
        Animator.update(Now);
        EXPECT_EQ(Animator.getCurrentPhase(), 1) << Now;
    }
}

TEST(Animator, LongPauseSkipsWholeCyclesThenStepsThroughTheRest)
{
    // A cycle of 600 ms; after 1000 cycles and 250 ms the second phase (100..300 ms into a cycle) shows.
    zarno::animation::TAnimator Animator(animation({ 100, 200, 300 }, EAnimationLoopType::INFINITE), 0);
    Animator.update(600 * 1000 + 250);
    EXPECT_EQ(Animator.getCurrentPhase(), 1);
    Animator.update(600 * 1000 + 300);
    EXPECT_EQ(Animator.getCurrentPhase(), 2);
    // A counted animation ends on its last phase however long the pause was, and stays there.
    zarno::animation::TAnimator Counted(animation({ 100, 100 }, EAnimationLoopType::COUNTED, 3), 0);
    for (const qint64 Now : { 1000000, 2000000, 3000000, 4000000 }) {
        Counted.update(Now);
    }
    EXPECT_TRUE(Counted.finished);
    EXPECT_EQ(Counted.getCurrentPhase(), 1);
}

TEST(Animator, SynchronisedAnimationsShowTheClocksPhaseWhenEverTheyStarted)
{
    TSpriteAnimation Animation = animation({ 100, 100, 100 }, EAnimationLoopType::INFINITE);
    Animation.synchronized = true;
    zarno::animation::TAnimator Early(Animation, 0);
    zarno::animation::TAnimator Late(Animation, 12345);
    for (const qint64 Now : { 12345, 12400, 13000, 20050 }) {
        Early.update(Now);
        Late.update(Now);
        EXPECT_EQ(Early.getCurrentPhase(), Late.getCurrentPhase()) << Now;
        EXPECT_EQ(Late.getCurrentPhase(), (Now / 100) % 3) << Now;
    }
}

TEST(Animator, StartPhase)
{
    TSpriteAnimation Animation = animation({ 100, 100, 100 }, EAnimationLoopType::INFINITE);
    Animation.defaultStartPhase = 2;
    EXPECT_EQ(zarno::animation::TAnimator(Animation, 0).getCurrentPhase(), 2);
    // A start beyond the phases starts on the last one.
    Animation.defaultStartPhase = 7;
    EXPECT_EQ(zarno::animation::TAnimator(Animation, 0).getCurrentPhase(), 2);
    // A random start stays within the phases.
    Animation.randomStartPhase = true;
    for (int Attempt = 0; Attempt < 50; ++Attempt) {
        const qint32 Phase = zarno::animation::TAnimator(Animation, 0).getCurrentPhase();
        EXPECT_GE(Phase, 0);
        EXPECT_LE(Phase, 2);
    }
}

} // namespace

namespace {

// Answers the animator's draws with fixed values and counts which overloads it used.
class TScriptedGenerator : public ::shared::TRandomNumberGenerator
{
public:
    int phaseDraws = 0;
    int durationDraws = 0;

    quint32 getRandom(quint32 Min, quint32 Max) override
    {
        ++phaseDraws;
        return std::min(Max, Min + 2);
    }
    std::chrono::milliseconds getRandom(std::chrono::milliseconds Min, std::chrono::milliseconds) override
    {
        ++durationDraws;
        return Min + std::chrono::milliseconds(50);
    }
    using ::shared::TRandomNumberGenerator::getRandom;
};

TEST(Animator, DrawsStartPhaseAndDurationsFromTheGeneratorItWasHanded)
{
    auto pGenerator = std::make_shared<TScriptedGenerator>();
    zarno::animation::TAnimator::setRandomNumberGenerator(pGenerator);
    TSpriteAnimation Animation;
    for (int Phase = 0; Phase < 4; ++Phase) {
        Animation.phases.push_back({ 100, 200 });
        Animation.totalMinimumDuration += 100;
        Animation.totalMaximumDuration += 200;
    }
    Animation.randomStartPhase = true;
    Animation.constantDurations = false;

    zarno::animation::TAnimator Animator(Animation, 1000);
    EXPECT_EQ(Animator.getCurrentPhase(), 2);
    // The start phase lasts the drawn 150 ms: still phase 2 just before, phase 3 at its end.
    Animator.update(1149);
    EXPECT_EQ(Animator.getCurrentPhase(), 2);
    Animator.update(1150);
    EXPECT_EQ(Animator.getCurrentPhase(), 3);
    EXPECT_EQ(pGenerator->phaseDraws, 1);
    EXPECT_EQ(pGenerator->durationDraws, 2);
    zarno::animation::TAnimator::setRandomNumberGenerator(nullptr);
    EXPECT_EQ(zarno::animation::TAnimator::randomNumberGenerator(), ::shared::TRandomNumberGenerator::instance());
}

} // namespace
