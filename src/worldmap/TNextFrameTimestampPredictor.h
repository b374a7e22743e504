#pragma once

#include "shared/platform/IClockService.h"
#include "shared/TMilliseconds.h"

#include <QtGlobal>

#include <memory>

namespace zarno::worldmap {

// Predicts when the frame being prepared will be shown: now plus the expected delay (the recent average frame
// duration). It reads the primary session's clock while a session lends one (a recording's playback clock),
// otherwise its own.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock)
        : m_pClock(std::move(pClock))
        , m_pCurrentClock(m_pClock)
    {
    }
    virtual ~TNextFrameTimestampPredictor() = default;

    // Whole milliseconds; the sum of the microseconds is truncated.
    virtual ::shared::TMilliseconds predictNextFrameTimestamp() const
    {
        return (m_pCurrentClock->currentMicroseconds() + m_ExpectedDelay) / 1000;
    }
    virtual void setExpectedDelay(qint64 Microseconds) { m_ExpectedDelay = Microseconds; }
    // The client core's name for the same: the average duration of its recent frames.
    void setAverageFrameDuration(const qint64& Microseconds) { setExpectedDelay(Microseconds); }

    // The clock of the session that became primary; empty: the predictor's own clock again.
    void setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock)
    {
        m_pCurrentClock = pSessionClock ? std::move(pSessionClock) : m_pClock;
    }
    const std::shared_ptr<::shared::IClockService>& currentClock() const { return m_pCurrentClock; }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<::shared::IClockService> m_pCurrentClock;
    qint64 m_ExpectedDelay = 0;
};

} // namespace zarno::worldmap
