#pragma once

#include <QtGlobal>

namespace shared {

// Count, running mean, minimum and maximum of durations in microseconds, kept without storing the samples. The mean
// is updated in integer arithmetic, so it truncates as it goes.
class TRunningDurationStatistic
{
public:
    void add(qint64 Microseconds);

    qint64 count() const { return m_Count; }
    // 0 while there is no sample, like the minimum and the maximum.
    qint64 mean() const { return m_Mean; }
    qint64 minimum() const { return m_Minimum; }
    qint64 maximum() const { return m_Maximum; }

private:
    qint64 m_Count = 0;
    qint64 m_Mean = 0;
    qint64 m_Minimum = 0;
    qint64 m_Maximum = 0;
};

} // namespace shared
