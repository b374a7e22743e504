#pragma once

namespace zarno::cyclopedia {

// The current experience rates, from the recent experience changes.
class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;

    virtual double experiencePerHour() const = 0;
    virtual double experiencePerMinute() const = 0;
};

} // namespace zarno::cyclopedia
