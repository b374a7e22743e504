#pragma once

#include "gamewindow/shell/TWaitDialogTickSource.h"

namespace testsupport {

// A countdown heartbeat that ticks only when the test says so.
class TManualTickSource : public zarno::gamewindow::TWaitDialogTickSource
{
public:
    void startTick(int IntervalMilliseconds) override
    {
        ticking = true;
        lastInterval = IntervalMilliseconds;
        ++starts;
    }
    void stopTick() override { ticking = false; }
    bool isTicking() const override { return ticking; }

    // One tick, if one is due; returns whether it fired.
    bool fire()
    {
        if (!ticking) {
            return false;
        }
        ticking = false;
        Q_EMIT tick();
        return true;
    }
    // Ticks until the source stops asking for more; returns how many fired.
    int fireAll(int Limit = 100000)
    {
        int Count = 0;
        while (Count < Limit && fire()) {
            ++Count;
        }
        return Count;
    }

    bool ticking = false;
    int lastInterval = 0;
    // Every start counts, also one that restarts a wait.
    int starts = 0;
};

} // namespace testsupport
