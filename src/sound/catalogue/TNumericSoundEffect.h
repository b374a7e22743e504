#pragma once

#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

#include <memory>
#include <variant>
#include <vector>

namespace shared {
class TRandomNumberGenerator;
}

namespace zarno::sound {

// A sound effect addressed by number: one fixed sound or one of a list, with pitch and volume drawn from ranges.
// The ranges are ordered (minimum first) when the catalogue is read.
struct TNumericSoundEffect
{
    // Neither a single sound nor a list.
    struct TNoSound
    {
    };
    using TSounds = std::variant<TNoSound, TSoundEffectID, std::vector<TSoundEffectID>>;

    TSoundEffectID id = 0;
    float pitchMinimum = 1.0F;
    float pitchMaximum = 1.0F;
    float volumeMinimum = 1.0F;
    float volumeMaximum = 1.0F;
    TSounds sounds;
    // ENumericSoundType.
    int numericSoundType = 0;

    // A pitch from the range.
    float drawPitch(::shared::TRandomNumberGenerator& Generator) const;
    // The random volume modifier in percent: 100 times a volume from the range, truncated and kept within 0 to 255
    // (a catalogue range beyond that must not wrap round to a quiet sound).
    quint8 drawRandomVolume(::shared::TRandomNumberGenerator& Generator) const;
};

} // namespace zarno::sound
