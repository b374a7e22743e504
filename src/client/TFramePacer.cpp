#include "client/TFramePacer.h"

#include "shared/platform/IClockService.h"

#include <QThread>

#include <algorithm>

namespace zarno::client {

namespace {

constexpr qint64 FRAME_PACER_MIN_INTERVAL = 1000;
constexpr qint64 FRAME_PACER_MAX_INTERVAL = 10000000;
// Waits from this length on go to the precise timer instead of blocking the GUI thread.
constexpr qint64 FRAME_PACER_TIMER_THRESHOLD = 2000;

} // namespace

TFramePacer::TFramePacer(std::shared_ptr<::shared::IClockService> pClock, TSleep Sleep)
    : m_pClock(std::move(pClock))
    , m_sleep(Sleep ? std::move(Sleep)
                    : TSleep([](qint64 Microseconds) { QThread::usleep(static_cast<unsigned long>(Microseconds)); }))
{
}

void TFramePacer::resetGrid(qint64 Now, quint8 FrameRateLimit)
{
    m_cachedLimit = FrameRateLimit;
    m_interval = std::clamp<qint64>(
        static_cast<qint64>(1000000ULL / FrameRateLimit), FRAME_PACER_MIN_INTERVAL, FRAME_PACER_MAX_INTERVAL);
    m_anchor = Now;
    // The last grid point one interval back, so the frame that brings the new limit is not held back.
    m_next = Now - m_interval;
}

TFramePacer::TDecision TFramePacer::pace(bool LimitEnabled, quint8 FrameRateLimit)
{
    TDecision Decision;
    const qint64 Now = m_pClock->currentMicroseconds();
    Decision.frameStartMicroseconds = Now;
    if (!LimitEnabled || FrameRateLimit == 0) {
        return Decision;
    }
    if (FrameRateLimit != m_cachedLimit) {
        resetGrid(Now, FrameRateLimit);
    }
    const qint64 Elapsed = Now - m_next;
    if (Elapsed < m_interval) {
        const qint64 Remaining = m_interval - Elapsed;
        if (Remaining >= FRAME_PACER_TIMER_THRESHOLD) {
            Decision.runFrame = false;
            Decision.timerMilliseconds = static_cast<int>(Remaining / 1000 - 1);
            return Decision;
        }
        m_sleep(Remaining);
    }
    const qint64 Now2 = m_pClock->currentMicroseconds();
    const qint64 SinceAnchor = Now2 - m_anchor;
    // A late frame does not shift the grid: it snaps to the latest grid point not after its start.
    m_next = m_anchor + SinceAnchor - SinceAnchor % m_interval;
    Decision.frameStartMicroseconds = Now2;
    return Decision;
}

} // namespace zarno::client
