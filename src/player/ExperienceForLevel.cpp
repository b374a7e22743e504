#include "player/ExperienceForLevel.h"

namespace zarno::game {

qint64 remainingExperienceForLevel(quint16 Level, qint64 Experience)
{
    const qint64 L = Level;
    // The numerator is a multiple of 6 for every level, so dividing first loses nothing.
    const qint64 TotalExperience = 100 * ((((L - 6) * L + 17) * L - 12) / 6);
    return TotalExperience > Experience ? TotalExperience - Experience : 0;
}

} // namespace zarno::game
