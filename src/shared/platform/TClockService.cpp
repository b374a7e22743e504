#include "shared/platform/TClockService.h"

#include <QDateTime>

namespace shared {

TClockService::TClockService()
    : m_EpochMilliseconds(QDateTime::currentMSecsSinceEpoch())
{
    m_ElapsedTimer.start();
}

TClockService::TClockService(TWallClock WallClock, TMonotonicClock MonotonicClock)
    : m_EpochMilliseconds(WallClock())
    , m_WallClock(std::move(WallClock))
    , m_MonotonicClock(std::move(MonotonicClock))
    , m_MonotonicStart(m_MonotonicClock())
{
    m_ElapsedTimer.start();
}

TClockService::~TClockService() = default;

qint64 TClockService::currentNanoseconds() const
{
    const qint64 Elapsed = m_MonotonicClock ? m_MonotonicClock() - m_MonotonicStart : m_ElapsedTimer.nsecsElapsed();
    return m_EpochMilliseconds * 1000000 + Elapsed;
}

QDateTime TClockService::currentDateTime() const
{
    return m_WallClock ? QDateTime::fromMSecsSinceEpoch(m_WallClock()) : QDateTime::currentDateTime();
}

} // namespace shared
