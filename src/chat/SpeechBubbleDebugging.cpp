/*
 * Keeps one process-wide switch, off at start, that callers both read and set through the returned
 * reference.
 */
#include "chat/SpeechBubbleDebugging.h"

namespace zarno::chat {

bool& showSpeechBubbleBoundingRect()
{
    static bool Show = false;
    return Show;
}

} // namespace zarno::chat
