/*
 * Answers both rate queries with a constant zero, so a view can hold a provider without any
 * measurement behind it.
 */
#include "cyclopedia/analysers/TNullExperiencePerHourProvider.h"

namespace zarno::shared {

TNullExperiencePerHourProvider::~TNullExperiencePerHourProvider() = default;

double TNullExperiencePerHourProvider::getExperiencePerHour() const
{
    return 0.0;
}

double TNullExperiencePerHourProvider::getExperiencePerMinute() const
{
    return 0.0;
}

} // namespace zarno::shared
