#pragma once

#include "shared/platform/IClockService.h"

#include <QElapsedTimer>

#include <functional>

namespace shared {

// The live clock: monotonic time anchored once to the wall clock, so that setting the system time never
// makes it run backwards; `currentDateTime` is the wall clock itself.
class TClockService : public IClockService
{
public:
    using TWallClock = std::function<qint64()>; // milliseconds since the epoch
    using TMonotonicClock = std::function<qint64()>; // nanoseconds since an arbitrary start

    TClockService();
    // Tests drive the clock through their own sources.
    TClockService(TWallClock WallClock, TMonotonicClock MonotonicClock);
    ~TClockService() override;

    qint64 currentNanoseconds() const override;
    QDateTime currentDateTime() const override;

private:
    QElapsedTimer m_ElapsedTimer;
    qint64 m_EpochMilliseconds;
    TWallClock m_WallClock;
    TMonotonicClock m_MonotonicClock;
    qint64 m_MonotonicStart = 0;
};

} // namespace shared
