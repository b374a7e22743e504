#include "animation/TDurationTween.h"

#include <limits>

namespace zarno::animation {

TDurationTween::TDurationTween(qint64 StartTimestamp, qint64 EndTimestamp)
    : m_StartTimestamp(StartTimestamp)
    , m_EndTimestamp(EndTimestamp)
    , m_ReciprocalDuration(EndTimestamp == StartTimestamp ? std::numeric_limits<double>::infinity()
                                                          : 1.0 / double(EndTimestamp - StartTimestamp))
    , m_Finished(EndTimestamp <= StartTimestamp)
{
}

TDurationTween::~TDurationTween() = default;

bool TDurationTween::update(qint64 Timestamp)
{
    const bool WasFinished = m_Finished;
    m_Finished = Timestamp >= m_EndTimestamp;
    // At the start of an empty span 0 × infinity is not a number; the comparisons below turn it into 0.
    const double Progress = double(Timestamp - m_StartTimestamp) * m_ReciprocalDuration;
    m_Progress = Progress > 1.0 ? 1.0 : (Progress > 0.0 ? Progress : 0.0);
    return !WasFinished && m_Finished;
}

bool TDurationTween::isFinished() const
{
    return m_Finished;
}

double TDurationTween::getProgress() const
{
    return m_Progress;
}

qint64 TDurationTween::getStartTime() const
{
    return m_StartTimestamp;
}

qint64 TDurationTween::getEndTime() const
{
    return m_EndTimestamp;
}

} // namespace zarno::animation
