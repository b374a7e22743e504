#pragma once

#include "shared/IExperienceGainChangeTracker.h"

namespace zarno::shared {

// For views that never highlight a changed gain rate (the cyclopedia's character page).
class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    ~TNullExperienceGainChangeTracker() override;

    bool hasExperienceGainChanged(double ExperienceGain) override;
};

} // namespace zarno::shared
