/*
 * Keeps a stop watch on top of the time-lapse clock, as either a start reading while running or a
 * frozen value while standing still. m_FrozenProgress doubles as the switch between the two, with
 * NoTime meaning running.
 */
#include "sessiondump/TSessiondumpProgressClockService.h"

namespace zarno::sessiondump {

TSessiondumpProgressClockService::TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock)
    : ::shared::TTimeLapseClockService(std::move(pBaseClock))
{
}

TSessiondumpProgressClockService::~TSessiondumpProgressClockService() = default;

void TSessiondumpProgressClockService::startProgress()
{
    m_ProgressStart = currentMilliseconds();
    m_FrozenProgress = NoTime;
}

::shared::TMilliseconds TSessiondumpProgressClockService::progress() const
{
    return isProgressRunning() ? currentMilliseconds() - m_ProgressStart : m_FrozenProgress;
}

// A second call changes nothing, so the value frozen first is kept.
void TSessiondumpProgressClockService::pauseProgress()
{
    if (isProgressRunning()) {
        m_FrozenProgress = currentMilliseconds() - m_ProgressStart;
    }
}

// NoTime must be stored before setProgress(), which then moves the start instead of the frozen
// value. With 3000 frozen and the clock at 10000 the start becomes 7000, and at 10500 the progress
// is 3500.
void TSessiondumpProgressClockService::resumeProgress()
{
    if (!isProgressRunning()) {
        const ::shared::TMilliseconds Frozen = m_FrozenProgress;
        m_FrozenProgress = NoTime;
        setProgress(Frozen);
    }
}

bool TSessiondumpProgressClockService::isProgressRunning() const
{
    return m_FrozenProgress == NoTime;
}

// Keeps the state: a running watch goes on from the new value, a frozen one stays there.
void TSessiondumpProgressClockService::setProgress(::shared::TMilliseconds Progress)
{
    if (isProgressRunning()) {
        m_ProgressStart = currentMilliseconds() - Progress;
    } else {
        m_FrozenProgress = Progress;
    }
}

} // namespace zarno::sessiondump
