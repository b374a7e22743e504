/*
 * Answers both experience rates with zero, for callers that need a provider but have no rates.
 */
#include "cyclopedia/TNullExperiencePerHourProvider.h"

namespace zarno::shared {

TNullExperiencePerHourProvider::~TNullExperiencePerHourProvider() = default;

double TNullExperiencePerHourProvider::experiencePerHour() const
{
    return 0.0;
}

double TNullExperiencePerHourProvider::experiencePerMinute() const
{
    return 0.0;
}

} // namespace zarno::shared
