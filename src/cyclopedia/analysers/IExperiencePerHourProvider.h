#pragma once

namespace zarno::cyclopedia {

// The current experience rates, from the recent experience changes.
class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;

    virtual double getExperiencePerHour() const = 0;
    virtual double getExperiencePerMinute() const = 0;
};

} // namespace zarno::cyclopedia
