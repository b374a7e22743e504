#pragma once

#include "shared/IExperienceGainChangeTracker.h"

namespace zarno::shared {

// Remembers the last gain rate; a new rate counts as a change once.
class TExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    ~TExperienceGainChangeTracker() override;

    bool hasExperienceGainChanged(double ExperienceGain) override;

private:
    double m_LastExperienceGain = 0.0;
};

} // namespace zarno::shared
