/*
 * Keeps one flag, false until a caller writes through the returned reference.
 */
#include "chat/overlaytexts/SpeechBubbleDebugging.h"

namespace zarno::chat {

bool& showSpeechBubbleBoundingRect()
{
    static bool Show = false;
    return Show;
}

} // namespace zarno::chat
