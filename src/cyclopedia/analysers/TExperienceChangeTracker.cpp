/*
 * Sums experience into one bucket per second and reads rates back as a weighted mean of 900
 * buckets. The last bucket is the running second: advance shifts the buckets to the present, and
 * addExperience adds to whatever second advance last reached, so the clock has to be moved before
 * a gain is booked.
 */
#include "cyclopedia/analysers/TExperienceChangeTracker.h"

#include "cyclopedia/analysers/WeightedAverage.h"

#include <algorithm>

namespace zarno::cyclopedia {

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_Buckets(BucketCount, 0.0)
{
}

TExperienceChangeTracker::~TExperienceChangeTracker() = default;

double TExperienceChangeTracker::getExperiencePerHour() const
{
    return 3600.0 * weightedSecondMean(0);
}

double TExperienceChangeTracker::getExperiencePerMinute() const
{
    return 60.0 * weightedSecondMean(0);
}

double TExperienceChangeTracker::experiencePerHourSecondsAgo(int SecondsAgo) const
{
    return 3600.0 * weightedSecondMean(SecondsAgo);
}

double TExperienceChangeTracker::weightedSecondMean(int SecondsAgo) const
{
    // The window ends just before the running second (the last bucket), shifted back by SecondsAgo.
    const int End = BucketCount - 1 - std::clamp(SecondsAgo, 0, BucketCount - 1 - RateSeconds);
    // For 0 seconds ago End is 4500 and the window is buckets 3600 to 4499; at the clamp's limit
    // of 3600 it is 0 to 899.
    const int First = End - RateSeconds;
    static const std::vector<double> Kernel = makeWeightedAverageKernel(RateSeconds);
    const auto Window = m_Buckets.begin() + First;
    return weightedSum(Kernel, Window, Window + RateSeconds);
}

bool TExperienceChangeTracker::advance(::shared::TMilliseconds Timestamp)
{
    const bool Changed = Timestamp != m_LastUpdate;
    // Both times are cut to whole seconds first, so 1999 to 2000 shifts by one bucket and 2000 to
    // 2999 by none.
    const qint64 Delta = std::max<qint64>(Timestamp / 1000 - m_LastUpdate / 1000, 0);
    m_LastUpdate = Timestamp;
    if (Delta >= BucketCount) {
        std::fill(m_Buckets.begin(), m_Buckets.end(), 0.0);
    } else if (Delta > 0) {
        std::move(m_Buckets.begin() + Delta, m_Buckets.end(), m_Buckets.begin());
        std::fill(m_Buckets.end() - Delta, m_Buckets.end(), 0.0);
    }
    return Changed;
}

void TExperienceChangeTracker::addExperience(zarno::game::TExperiencePoints ExperiencePoints)
{
    m_Total += ExperiencePoints;
    m_Buckets.back() += static_cast<double>(ExperiencePoints);
}

void TExperienceChangeTracker::resetTracker()
{
    m_Total = 0;
    std::fill(m_Buckets.begin(), m_Buckets.end(), 0.0);
}

} // namespace zarno::cyclopedia
