#pragma once

namespace zarno::chat {

// Which fields of a chat entry are meaningful.
enum class EChatEntryType : int {
    // Text only.
    PLAIN = 0,
    // Speaker and text.
    WITH_SPEAKER = 1,
    // Speaker, level, traded flag, statement id and text.
    TALK = 2,
    // A loot text that may still hold colour codings, turned into markup when shown.
    LOOT = 3,
};

} // namespace zarno::chat
