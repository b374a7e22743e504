#include "sound/playback/TVolumeModifiers.h"

#include <algorithm>
#include <cmath>

namespace zarno::sound {

quint8 TVolumeModifiers::sourceVolume() const
{
    const float Factors = (float(std::min<quint8>(fade, 100)) / 100.0F)
        * (float(std::min<quint8>(distance, 100)) / 100.0F) * (float(volume) / 100.0F) * (float(randomVolume) / 100.0F);
    // Within what an 8-bit volume holds: two uncapped factors could otherwise reach 650 and wrap round.
    return quint8(std::min(std::trunc(100.0 * double(Factors)), 255.0));
}

} // namespace zarno::sound
