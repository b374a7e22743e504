#pragma once

#include "shared/IClockService.h"
#include "shared/TMilliseconds.h"

#include <QtGlobal>

#include <memory>

namespace zarno::worldmap {

// Predicts when the next frame will be shown: now plus the recent average frame duration. It reads the primary
// session's clock while a session lends one (a recording's playback clock), otherwise its own.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock)
        : m_pClock(std::move(pClock))
        , m_pCurrentClock(m_pClock)
    {
    }
    virtual ~TNextFrameTimestampPredictor() = default;

    virtual ::shared::TMilliseconds predictNextFrameTimestamp() const
    {
        return (m_pCurrentClock->currentMicroseconds() + m_averageFrameDurationMicroseconds) / 1000;
    }
    virtual void setAverageFrameDuration(const qint64& Microseconds)
    {
        m_averageFrameDurationMicroseconds = Microseconds;
    }

    // The clock of the session that became primary; empty: the predictor's own clock again.
    void setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock)
    {
        m_pCurrentClock = pSessionClock ? std::move(pSessionClock) : m_pClock;
    }
    const std::shared_ptr<::shared::IClockService>& currentClock() const { return m_pCurrentClock; }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<::shared::IClockService> m_pCurrentClock;
    qint64 m_averageFrameDurationMicroseconds = 0;
};

} // namespace zarno::worldmap
