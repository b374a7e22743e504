#pragma once

#include <QtGlobal>

#include <limits>

namespace zarno::client {

// A running statistic of durations in microseconds: four numbers, however long the client runs.
struct TDurationStatistics
{
    void add(qint64 Duration)
    {
        ++count;
        // Integer running mean, as the frame statistics have always been kept.
        mean = (mean * (count - 1) + Duration) / count;
        minimum = Duration < minimum ? Duration : minimum;
        maximum = Duration > maximum ? Duration : maximum;
    }

    qint64 count = 0;
    qint64 mean = 0;
    qint64 minimum = std::numeric_limits<qint64>::max();
    qint64 maximum = 0;
};

} // namespace zarno::client
