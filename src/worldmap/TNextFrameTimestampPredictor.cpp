/*
 * Estimates when the next frame appears by adding the average frame duration to the time of
 * whichever clock is current, the session's or its own.
 */
#include "worldmap/TNextFrameTimestampPredictor.h"

#include "shared/IClockService.h"

namespace zarno::worldmap {

// The second member copies the first and not the parameter, which has already been moved from.
TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
    , m_pCurrentClock(m_pClock)
{
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

::shared::TMilliseconds TNextFrameTimestampPredictor::predictNextFrameTimestamp() const
{
    // Divides last so that fractions count: 1,000,600 plus 16,600 microseconds gives 1017, while
    // dividing each part first would give 1016.
    return (m_pCurrentClock->currentMicroseconds() + m_averageFrameDurationMicroseconds) / 1000;
}

void TNextFrameTimestampPredictor::setAverageFrameDuration(const qint64& Microseconds)
{
    m_averageFrameDurationMicroseconds = Microseconds;
}

void TNextFrameTimestampPredictor::setSessionClock(std::shared_ptr<::shared::IClockService> pSessionClock)
{
    m_pCurrentClock = pSessionClock ? std::move(pSessionClock) : m_pClock;
}

} // namespace zarno::worldmap
