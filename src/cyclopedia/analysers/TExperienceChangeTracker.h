#pragma once

#include "cyclopedia/analysers/IExperiencePerHourProvider.h"
#include "player/TExperiencePoints.h"
#include "shared/TMilliseconds.h"

#include <QtGlobal>

#include <vector>

namespace zarno::cyclopedia {

// Experience gained per whole second of the session clock over the last 75 minutes, and the total since the last
// reset. Rates are a weighted mean over the 900 complete seconds before the running one, newer seconds heavier.
class TExperienceChangeTracker : public IExperiencePerHourProvider
{
public:
    // 900 seconds for the rate plus 60 minutes of graph history plus the running second.
    static constexpr int BucketCount = 4501;
    static constexpr int RateSeconds = 900;

    TExperienceChangeTracker();
    ~TExperienceChangeTracker() override;

    double getExperiencePerHour() const override;
    double getExperiencePerMinute() const override;
    // The hourly rate as it stood SecondsAgo seconds before the running second (0 is the current rate).
    double experiencePerHourSecondsAgo(int SecondsAgo) const;

    // Moves the running second to the time stamp's; true when the time stamp differs from the last one.
    bool advance(::shared::TMilliseconds Timestamp);
    void addExperience(zarno::game::TExperiencePoints ExperiencePoints);
    // Forgets every gain but keeps the clock.
    void resetTracker();

    zarno::game::TExperiencePoints total() const { return m_Total; }

private:
    // The weighted mean experience per second of the 900 seconds ending SecondsAgo before the running one.
    double weightedSecondMean(int SecondsAgo) const;

    zarno::game::TExperiencePoints m_Total = 0;
    std::vector<double> m_Buckets;
    ::shared::TMilliseconds m_LastUpdate = 0;
};

} // namespace zarno::cyclopedia
