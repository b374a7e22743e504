/*
 * Turns clock readings at frame starts into highest, lowest and average frame rates, keeping only
 * running extremes and the two end times. Frames at 0, 10 and 30 ms give durations of 10 and 20
 * ms, hence a maximum of 100 and a minimum of 50.
 */
#include "systemsurvey/TFPSCounter.h"

#include "shared/platform/IClockService.h"

namespace systemsurvey {

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TFPSCounter::~TFPSCounter() = default;

void TFPSCounter::startNewFrame()
{
    const qint64 Now = m_pClock->currentNanoseconds();
    // The first frame has no predecessor and only sets the baseline.
    if (m_FrameCount == 0) {
        m_FirstFrameTime = Now;
        m_LastFrameTime = Now;
        ++m_FrameCount;
        return;
    }
    const qint64 Duration = Now - m_LastFrameTime;
    if (Duration > m_LongestFrameDuration) {
        m_LongestFrameDuration = Duration;
    }
    if (Duration < m_ShortestFrameDuration) {
        m_ShortestFrameDuration = Duration;
    }
    ++m_FrameCount;
    m_LastFrameTime = Now;
}

void TFPSCounter::reset()
{
    m_FrameCount = 0;
    m_FirstFrameTime = 0;
    m_LastFrameTime = 0;
    m_LongestFrameDuration = 0;
    // Starts at the largest value so that the first measured duration replaces it.
    m_ShortestFrameDuration = std::numeric_limits<qint64>::max();
}

double TFPSCounter::getMaxFPS() const
{
    return toFPS(m_ShortestFrameDuration);
}

double TFPSCounter::getMinFPS() const
{
    return toFPS(m_LongestFrameDuration);
}

double TFPSCounter::getAverageFPS() const
{
    if (m_FrameCount < 2) {
        return toFPS(0);
    }
    // There is one interval fewer than frames: 30 ms over 3 frames is 15 ms each, about 66.7 FPS.
    return toFPS(getElapsedTime() / static_cast<qint64>(m_FrameCount - 1));
}

quint32 TFPSCounter::getFrameCount() const
{
    return m_FrameCount;
}

qint64 TFPSCounter::getElapsedTime() const
{
    return m_LastFrameTime - m_FirstFrameTime;
}

double TFPSCounter::toFPS(qint64 Nanoseconds) const
{
    return Nanoseconds != 0 ? 1000000000.0 / double(Nanoseconds) : 0.0;
}

} // namespace systemsurvey
