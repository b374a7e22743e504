#pragma once

#include "shared/TMilliseconds.h"

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::worldmap {

// Predicts when the next frame will be shown: now plus the recent average frame duration. It reads the primary
// session's clock while a session lends one (a recording's playback clock), otherwise its own.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TNextFrameTimestampPredictor();

    virtual ::shared::TMilliseconds predictNextFrameTimestamp() const;
    virtual void setAverageFrameDuration(const qint64& Microseconds);

    // The clock of the session that became primary; empty: the predictor's own clock again.
    void setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock);
    const std::shared_ptr<::shared::IClockService>& currentClock() const { return m_pCurrentClock; }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<::shared::IClockService> m_pCurrentClock;
    qint64 m_averageFrameDurationMicroseconds = 0;
};

} // namespace zarno::worldmap
