/*
 * Compares each rate with the one stored by the previous change, starting from 0.0. A first rate
 * of 0 is thus no change, while 1.5 passed twice gives true, then false.
 */
#include "shared/TExperienceGainChangeTracker.h"

namespace zarno::shared {

TExperienceGainChangeTracker::~TExperienceGainChangeTracker() = default;

bool TExperienceGainChangeTracker::hasExperienceGainChanged(double ExperienceGain)
{
    if (ExperienceGain == m_LastExperienceGain) {
        return false;
    }
    m_LastExperienceGain = ExperienceGain;
    return true;
}

} // namespace zarno::shared
