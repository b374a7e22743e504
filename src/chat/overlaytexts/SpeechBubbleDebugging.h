#pragma once

namespace zarno::chat {

// Process-wide: whether the speech bubbles draw their bounding rectangles, a debugging aid that the client core
// reads from config.ini at start.
bool& showSpeechBubbleBoundingRect();

} // namespace zarno::chat
