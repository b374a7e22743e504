#include "shared/platform/TTimeLapseClockService.h"

#include <QDateTime>

#include <stdexcept>

namespace shared {

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> pBaseClock)
    : m_pBaseClock(std::move(pBaseClock))
{
    if (!m_pBaseClock) {
        throw std::invalid_argument("TTimeLapseClockService needs a base clock");
    }
    m_Start = m_pBaseClock->currentNanoseconds();
    m_LastBaseReading = m_Start;
}

TTimeLapseClockService::~TTimeLapseClockService() = default;

void TTimeLapseClockService::update() const
{
    const qint64 Now = m_pBaseClock->currentNanoseconds();
    if (m_Speed != 0.0) {
        m_Elapsed += static_cast<qint64>(static_cast<double>(Now - m_LastBaseReading) * m_Speed);
    }
    m_LastBaseReading = Now;
}

qint64 TTimeLapseClockService::currentNanoseconds() const
{
    update();
    return m_Start + m_Elapsed;
}

QDateTime TTimeLapseClockService::currentDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(currentMilliseconds());
}

qint64 TTimeLapseClockService::startTime() const
{
    return m_Start;
}

void TTimeLapseClockService::pause()
{
    if (m_Speed > 0.0) {
        m_SavedSpeed = m_Speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resume()
{
    setSpeed(m_SavedSpeed);
}

void TTimeLapseClockService::setSpeed(double Speed)
{
    if (Speed == m_Speed) {
        return;
    }
    update();
    m_Speed = Speed;
}

void TTimeLapseClockService::setStartDateTime(const QDateTime& DateTime)
{
    m_Start = DateTime.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsed(qint64 Nanoseconds)
{
    m_Elapsed = Nanoseconds;
}

double TTimeLapseClockService::speed() const
{
    return m_Speed;
}

} // namespace shared
