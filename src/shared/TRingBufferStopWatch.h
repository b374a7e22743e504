#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace shared {

class IClockService;

// Measures repeated intervals on a clock and keeps the last few. Not locked: callers that share one across
// threads serialise access themselves.
class TRingBufferStopWatch
{
public:
    TRingBufferStopWatch(std::size_t Capacity, std::shared_ptr<IClockService> pClock);
    virtual ~TRingBufferStopWatch();

    void start();
    // Stores the interval since `start`; does nothing when not running.
    void stop();
    // The mean of the stored intervals in microseconds (truncated); 0 when none is stored.
    qint64 averageMicroseconds() const;

private:
    struct TState;
    std::unique_ptr<TState> m_pState;
};

} // namespace shared
