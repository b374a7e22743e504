#include "systemsurvey/TSlidingFPSCounter.h"

#include "shared/platform/IClockService.h"

namespace systemsurvey {

namespace {

// Publishing follows the clock's seconds, whatever the window length.
const qint64 PUBLISH_PERIOD = 1000;

} // namespace

TSlidingFPSCounter::TSlidingFPSCounter(qint64 WindowLength, std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
    , m_WindowLength(WindowLength)
{
}

void TSlidingFPSCounter::update()
{
    const qint64 Now = m_pClock->currentMilliseconds();
    bool Publish = false;
    if (!m_FrameTimes.empty()) {
        const qint64 Newest = m_FrameTimes.back();
        Publish = Newest + PUBLISH_PERIOD < Now || Now % PUBLISH_PERIOD < Newest % PUBLISH_PERIOD;
    }
    m_FrameTimes.push_back(Now);
    while (m_FrameTimes.front() + m_WindowLength < m_FrameTimes.back() && m_FrameTimes.size() > 2) {
        m_FrameTimes.pop_front();
    }
    if (Publish) {
        const qint64 Span = m_FrameTimes.back() - m_FrameTimes.front();
        m_CurrentFPS
            = m_FrameTimes.size() < 2 || Span == 0 ? 0.0 : double(m_FrameTimes.size() - 1) * 1000.0 / double(Span);
    }
}

qint64 TSlidingFPSCounter::getLastFrameDuration() const
{
    if (m_FrameTimes.size() < 2) {
        return 0;
    }
    return m_FrameTimes[m_FrameTimes.size() - 1] - m_FrameTimes[m_FrameTimes.size() - 2];
}

} // namespace systemsurvey
