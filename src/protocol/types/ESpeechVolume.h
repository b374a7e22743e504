#pragma once

namespace zarno::chat {

// How loudly a spoken mode speaks: speech bubbles and the console's yell handling follow it.
enum class ESpeechVolume : int {
    WHISPER = 0,
    NORMAL = 1,
    YELL = 2,
    // Creature sounds and the like, shown without a header.
    BARK = 3,
    SPELL = 4,
};

} // namespace zarno::chat
