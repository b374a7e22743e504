#pragma once

namespace zarno::sound {

// The stages a sound's data passes through, in this order; a later stage is only made from an earlier one.
enum ESoundDataType {
    SOUND_DATA_FILE = 0,
    SOUND_DATA_BYTES = 1,
    SOUND_DATA_RAW_SAMPLES = 2,
    SOUND_DATA_PLAYABLE_BUFFER = 3,
};

} // namespace zarno::sound
