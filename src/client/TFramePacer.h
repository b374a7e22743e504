#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::client {

// Keeps frames on a grid of anchor + k * interval when a frame-rate limit is set. Short waits block the GUI
// thread; waits of 2 ms or more are handed back to the caller as a timer interval.
class TFramePacer
{
public:
    using TSleep = std::function<void(qint64 Microseconds)>;

    struct TDecision
    {
        // False: start the pacing timer with timerMilliseconds and do no frame work now.
        bool runFrame = true;
        int timerMilliseconds = 0;
        // When the frame's preparation starts (after any short sleep), in clock microseconds.
        qint64 frameStartMicroseconds = 0;
    };

    // Sleep defaults to blocking the calling thread.
    explicit TFramePacer(std::shared_ptr<::shared::IClockService> pClock, TSleep Sleep = {});

    // A limit of 0 counts as no limit: the options' setters do not clamp, and the interval needs a divisor.
    TDecision pace(bool LimitEnabled, quint8 FrameRateLimit);

    qint64 anchorMicroseconds() const { return m_anchor; }
    qint64 nextFrameMicroseconds() const { return m_next; }
    qint64 intervalMicroseconds() const { return m_interval; }
    quint8 cachedFrameRateLimit() const { return m_cachedLimit; }

private:
    void resetGrid(qint64 Now, quint8 FrameRateLimit);

    std::shared_ptr<::shared::IClockService> m_pClock;
    TSleep m_sleep;
    qint64 m_anchor = 0;
    qint64 m_next = 0;
    qint64 m_interval = 0;
    quint8 m_cachedLimit = 0;
};

} // namespace zarno::client
