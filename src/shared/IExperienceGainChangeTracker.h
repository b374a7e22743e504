#pragma once

namespace zarno::shared {

// Tells whether the experience gain rate moved since it was last asked, so that a view can flash the row once.
class IExperienceGainChangeTracker
{
public:
    virtual ~IExperienceGainChangeTracker() = default;

    virtual bool hasExperienceGainChanged(double ExperienceGain) = 0;
};

} // namespace zarno::shared
