#include "animation/TDurationTween.h"

#include <algorithm>

namespace zarno::animation {

TDurationTween::TDurationTween(qint64 StartTimestamp, qint64 EndTimestamp)
    : m_StartTimestamp(StartTimestamp)
    , m_EndTimestamp(EndTimestamp)
    , m_Finished(EndTimestamp <= StartTimestamp)
{
}

TDurationTween::~TDurationTween() = default;

bool TDurationTween::update(qint64 Timestamp)
{
    if (m_EndTimestamp <= m_StartTimestamp) {
        // An empty span is finished from the start; it shows its end once time has moved past its start.
        m_Progress = Timestamp > m_StartTimestamp ? 1.0 : 0.0;
        m_Finished = true;
        return false;
    }
    m_Progress =
        std::clamp(double(Timestamp - m_StartTimestamp) / double(m_EndTimestamp - m_StartTimestamp), 0.0, 1.0);
    m_Finished = Timestamp >= m_EndTimestamp;
    return !m_Finished;
}

} // namespace zarno::animation
