#pragma once

#include "cyclopedia/analysers/IExperiencePerHourProvider.h"

namespace zarno::shared {

// For views that show experience without measuring its rate (the cyclopedia's character page).
class TNullExperiencePerHourProvider : public zarno::cyclopedia::IExperiencePerHourProvider
{
public:
    ~TNullExperiencePerHourProvider() override;

    double getExperiencePerHour() const override;
    double getExperiencePerMinute() const override;
};

} // namespace zarno::shared
