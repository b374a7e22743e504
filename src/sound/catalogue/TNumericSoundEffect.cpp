/*
 * Draws an effect's pitch and volume from its ranges with the caller's generator.
 */
#include "sound/catalogue/TNumericSoundEffect.h"

#include "shared/TRandomNumberGenerator.h"

#include <algorithm>
#include <cmath>

namespace zarno::sound {

float TNumericSoundEffect::drawPitch(::shared::TRandomNumberGenerator& Generator) const
{
    return Generator.getRandom(pitchMinimum, pitchMaximum);
}

quint8 TNumericSoundEffect::drawRandomVolume(::shared::TRandomNumberGenerator& Generator) const
{
    const float Percent = std::trunc(100.0F * Generator.getRandom(volumeMinimum, volumeMaximum));
    // Written as a negation so that NaN also gives 0. A drawn volume of 0.759 truncates to 75
    // percent.
    if (!(Percent > 0.0F)) {
        return 0;
    }
    return quint8(std::min(Percent, 255.0F));
}

} // namespace zarno::sound
