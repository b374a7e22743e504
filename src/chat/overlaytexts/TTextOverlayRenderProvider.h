#pragma once

#include "chat/overlaytexts/TTextOverlayEntry.h"

#include <array>
#include <memory>
#include <vector>

namespace zarno::chat {

class TTextStorage;

// Turns the text storage into overlay entries: the four screen texts (kind 0 the status text, 1 the information
// text, 2 the game messages, 3 the private messages) and the texts anchored at map fields (kind 4). It remembers the
// screen texts last reported, so that the overlay only touches those that changed.
class TTextOverlayRenderProvider
{
public:
    static constexpr qint32 SpeechBubbleKind = 4;

    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage);

    TTextOverlayEntry screenMessageEntry0() const;
    TTextOverlayEntry screenMessageEntry1() const;
    TTextOverlayEntry screenMessageEntry2() const;
    TTextOverlayEntry screenMessageEntry3() const;
    // The screen texts whose entry differs from the one last reported, in kind order; they become the reported ones.
    std::vector<TTextOverlayEntry> changedScreenMessageEntries();
    // One plain entry per speech bubble with lines: the header line (when there is one), then every line.
    std::vector<TTextOverlayEntry> speechBubbleEntries() const;
    // While some NPC's answer shows: the rich texts anchored at map fields are on.
    bool anchoredRichTextsEnabled() const;
    // One rich entry per NPC bubble whose answer shows: its header and answer in the answer's colour.
    std::vector<TTextOverlayEntry> anchoredRichTextEntries() const;
    const std::shared_ptr<TTextStorage>& textStorage() const { return m_pTextStorage; }

private:
    TTextOverlayEntry screenMessageEntry(int Kind) const;

    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::array<TTextOverlayEntry, 4> m_CachedEntries;
};

} // namespace zarno::chat
