#pragma once

#include <QtGlobal>

#include <deque>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// The live frame rate: frames of the last window, published at most once per clock second.
class TSlidingFPSCounter
{
public:
    TSlidingFPSCounter(qint64 WindowLength, std::shared_ptr<::shared::IClockService> pClock);

    // Once per frame, before it is drawn.
    void update();
    // Milliseconds between the two newest frames; 0 with fewer than two.
    qint64 getLastFrameDuration() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_WindowLength;
    // The published frame rate.
    double m_CurrentFPS = 0.0;
    std::deque<qint64> m_FrameTimes;
};

} // namespace systemsurvey
