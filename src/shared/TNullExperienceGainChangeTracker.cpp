/*
 * Answers that nothing changed whatever the rate, and keeps no state.
 */
#include "shared/TNullExperienceGainChangeTracker.h"

namespace zarno::shared {

TNullExperienceGainChangeTracker::~TNullExperienceGainChangeTracker() = default;

bool TNullExperienceGainChangeTracker::hasExperienceGainChanged(double)
{
    return false;
}

} // namespace zarno::shared
