/*
 * Folds each duration into the running figures.
 */
#include "shared/TRunningDurationStatistic.h"

#include <algorithm>

namespace shared {

void TRunningDurationStatistic::add(qint64 Microseconds)
{
    const qint64 NewCount = m_Count + 1;
    // Adding 1, 2 and 3 gives means 1, 1 and 1, since each truncated mean feeds the next.
    m_Mean = (m_Mean * m_Count + Microseconds) / NewCount;
    m_Minimum = m_Count == 0 ? Microseconds : std::min(m_Minimum, Microseconds);
    m_Maximum = m_Count == 0 ? Microseconds : std::max(m_Maximum, Microseconds);
    // Updated last, because the lines above need the old count to recognise the first sample.
    m_Count = NewCount;
}

} // namespace shared
