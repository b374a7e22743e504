#pragma once

#include "chat/TTextOverlayEntry.h"

#include <array>
#include <memory>
#include <vector>

namespace zarno::chat {

class TTextStorage;

// Turns the text storage's screen messages and speech bubbles into overlay entries, and remembers the screen
// messages last reported so that the overlay only touches the slots that changed.
class TTextOverlayRenderProvider
{
public:
    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);

    TTextOverlayEntry screenMessageEntry0() const;
    TTextOverlayEntry screenMessageEntry1() const;
    TTextOverlayEntry screenMessageEntry2() const;
    TTextOverlayEntry screenMessageEntry3() const;
    // The slots whose entry differs from the one last reported, in slot order; they become the reported ones.
    std::vector<TTextOverlayEntry> changedScreenMessageEntries();
    // One entry per bubble with text: the heading line, then the lines, joined by line breaks.
    std::vector<TTextOverlayEntry> speechBubbleEntries() const;
    // The overlay reads the anchored rich texts from the storage itself.
    const std::shared_ptr<TTextStorage>& textStorage() const { return m_pTextStorage; }

private:
    TTextOverlayEntry screenMessageEntry(int Kind) const;

    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::array<TTextOverlayEntry, 5> m_CachedEntries;
};

} // namespace zarno::chat
