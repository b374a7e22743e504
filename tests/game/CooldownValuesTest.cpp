/*
 * Checks two small cooldown values with tables of cases: merging intervals into the block that
 * covers them, and working out what is left of a cooldown at a given time. Times are plain numbers
 * passed in, so no clock is involved.
 */
#include "player/TCooldownInterval.h"
#include "player/TCooldownProgress.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zarno::game {
// Has to be in the namespace of the type, where GoogleTest finds it by argument-dependent lookup;
// otherwise a failure would print raw bytes.
void PrintTo(const TCooldownInterval& Interval, std::ostream* pStream)
{
    *pStream << "(" << Interval.remaining << ", " << Interval.duration << ", " << Interval.end << ")";
}
} // namespace zarno::game

namespace {

using zarno::game::TCooldownInterval;
using zarno::game::TCooldownProgress;

struct TMergeCase
{
    const char* name;
    TCooldownInterval x;
    TCooldownInterval y;
    TCooldownInterval merged;
};

TEST(CooldownInterval, Merge)
{
    const TCooldownInterval None;
    const TCooldownInterval Running { 500, 2000, 10000 };
    // An interval reaches from end minus duration to end, so Running covers 8000 to 10000. Merged
    // with 9000 to 11000 it becomes 8000 to 11000, a duration of 3000, and the remaining time
    // comes from the later end. Touching intervals join as well, but across a gap only the later
    // one is kept.
    const TMergeCase Cases[] = {
        { "into nothing gives the other", None, Running, Running },
        { "nothing into a running one", Running, None, Running },
        { "partial overlap, other ends later", Running, { 1500, 2000, 11000 }, { 1500, 3000, 11000 } },
        { "partial overlap, this ends later", { 1500, 2000, 11000 }, Running, { 1500, 3000, 11000 } },
        { "other lies within", Running, { 100, 1000, 9600 }, Running },
        { "this lies within", { 100, 1000, 9600 }, Running, Running },
        { "other starts after this ends", Running, { 3000, 1000, 13000 }, { 3000, 1000, 13000 } },
        { "other ended before this began", { 3000, 1000, 13000 }, Running, { 3000, 1000, 13000 } },
        { "other starts where this ends", Running, { 700, 1000, 11000 }, { 700, 3000, 11000 } },
        { "other ends where this starts", Running, { 300, 1000, 8000 }, { 500, 3000, 10000 } },
        { "identical", Running, Running, Running },
    };
    for (const TMergeCase& Case : Cases) {
        TCooldownInterval X = Case.x;
        EXPECT_EQ(X.merge(Case.y), Case.merged) << Case.name;
    }

    // Chained from nothing, the sources of one spell become the block that covers them.
    TCooldownInterval Chain;
    // Checking Chain itself afterwards shows that merge changes its object and returns a reference
    // to it, not a copy.
    Chain.merge({ 500, 2000, 10000 }).merge(None).merge({ 1500, 2000, 11000 });
    EXPECT_EQ(Chain, (TCooldownInterval { 1500, 3000, 11000 }));
}

TEST(CooldownProgress, RemainingAndFraction)
{
    struct TCase
    {
        const char* name;
        TCooldownProgress progress;
        qint64 now;
        qint64 remaining;
        double fraction;
    };
    const TCooldownProgress Running { 4000, 8000, 1000, true };
    const TCooldownProgress Stopped { 4000, 8000, 1000, false };
    // Running has 4000 of 8000 left at time 1000; at 2000 that is 3000, or 0.375. Stopped ignores
    // the time. The remaining time never falls below 0, the fraction is capped at 1, and a
    // duration of 0 gives 0 instead of a division.
    const TCase Cases[] = {
        { "running, early", Running, 2000, 3000, 0.375 },
        { "running, at its end", Running, 5000, 0, 0.0 },
        { "running, after its end", Running, 9000, 0, 0.0 },
        { "running, long after", Running, 6000, 0, 0.0 },
        { "stopped", Stopped, 2000, 4000, 0.5 },
        { "stopped, much later", Stopped, 90000, 4000, 0.5 },
        { "no duration", { 4000, 0, 1000, true }, 2000, 3000, 0.0 },
        { "remaining over duration", { 9000, 4000, 1000, false }, 2000, 9000, 1.0 },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Case.progress.remainingAt(Case.now), Case.remaining) << Case.name;
        EXPECT_DOUBLE_EQ(Case.progress.fractionRemainingAt(Case.now), Case.fraction) << Case.name;
    }
}

TEST(CooldownProgress, EqualityComparesAllFields)
{
    const TCooldownProgress Base { 4000, 8000, 1000, true };
    EXPECT_EQ(Base, (TCooldownProgress { 4000, 8000, 1000, true }));
    // Each value differs from Base in exactly one field, so a comparison that left out a field
    // would fail.
    for (const TCooldownProgress& Other :
        { TCooldownProgress { 1, 8000, 1000, true }, TCooldownProgress { 4000, 1, 1000, true },
            TCooldownProgress { 4000, 8000, 1, true }, TCooldownProgress { 4000, 8000, 1000, false } }) {
        EXPECT_NE(Base, Other);
    }
}

} // namespace
