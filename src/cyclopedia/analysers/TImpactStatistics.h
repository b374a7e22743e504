#pragma once

#include <QtGlobal>

#include <array>

namespace zarno::cyclopedia {

// The figures of one side of the impact analyser (damage dealt or healing done).
class TImpactStatistics
{
public:
    // The internal damage types 0 to 10 have a sum of their own; healing is counted as type 7.
    static constexpr int TypeCount = 11;
    using TByType = std::array<quint64, TypeCount>;

    // The last 3600 one-second buckets, the current second included.
    quint64 hourTotal = 0;
    TByType hourByType {};
    quint64 sessionTotal = 0;
    TByType sessionByType {};
    double sessionPerSecond = 0.0;
    double sessionPerSecondMaximum = 0.0;
    // The weighted mean of the last 15 seconds, the current one weighted most.
    double recentPerSecond = 0.0;
    double recentPerSecondMaximum = 0.0;
};

} // namespace zarno::cyclopedia
