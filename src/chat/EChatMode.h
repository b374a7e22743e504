#pragma once

#include <QtGlobal>

namespace zarno::chat {

// Whether keys type into the chat input or act as hotkeys; QML compares against these values.
enum EChatMode : qint32 {
    CHAT_OFF = 0,
    CHAT_ON = 1,
    // Return was pressed with the chat off: on for one message.
    CHAT_TEMPORARY_ON = 2,
};

} // namespace zarno::chat
