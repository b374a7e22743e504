/*
 * Reads the text storage on demand and turns it into overlay entries without altering it. Screen
 * texts pass through a cache with one slot per kind, so asking for the changes also marks them as
 * reported, and a second call straight after returns nothing new. Bubble entries have no such
 * memory and are rebuilt in full at each call. Visibility is taken as the storage holds it, so
 * TTextStorage::update has to run first for expired texts to disappear.
 */
#include "chat/overlaytexts/TTextOverlayRenderProvider.h"

#include "chat/overlaytexts/TNpcSpeechBubble.h"
#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"
#include "chat/overlaytexts/TTextStorage.h"

#include <QStringList>

namespace zarno::chat {

namespace {

constexpr qint32 SUBFIELDS_PER_FIELD = 32;

// Horizontally the middle of the field, vertically its top edge.
zarno::worldmap::TWorldMapSubfieldCoordinate bubbleAnchor(const zarno::worldmap::TWorldMapCoordinate& Field)
{
    // Field (100, 200, 7) gives (3216, 6400, 7): 100 * 32 + 16 across, 200 * 32 down, and the
    // floor unscaled.
    return zarno::worldmap::TWorldMapSubfieldCoordinate(
        Field.x * SUBFIELDS_PER_FIELD + SUBFIELDS_PER_FIELD / 2, Field.y * SUBFIELDS_PER_FIELD, Field.z);
}

} // namespace

// The storage must not be null, as the entry methods dereference it without a check.
TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
    // Nothing counts as reported yet, so the first update shows a message stored before this provider was made.
    for (qint32 Kind = 0; Kind < static_cast<qint32>(m_CachedEntries.size()); ++Kind) {
        TTextOverlayEntry& Cached = m_CachedEntries.at(static_cast<std::size_t>(Kind));
        // The kind takes part in the comparison, so if it stayed 0 in each slot, kinds 1 to 3
        // would count as changed at the first call even with nothing stored.
        Cached.kind = Kind;
        Cached.color = QColor(Qt::transparent);
        Cached.position = zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0);
    }
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry(int Kind) const
{
    const TTextStorage& Texts = *m_pTextStorage;
    TTextOverlayEntry Entry;
    Entry.kind = Kind;
    Entry.position = zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0);
    switch (Kind) {
    case 0:
        Entry.visible = Texts.isStatusTextVisible();
        Entry.text = Texts.statusText();
        Entry.color = Texts.statusTextColor();
        Entry.isHtml = Texts.isStatusTextHtml();
        break;
    case 1:
        Entry.visible = Texts.isInformationTextVisible();
        Entry.text = Texts.informationText();
        Entry.color = Texts.informationTextColor();
        Entry.isHtml = Texts.isInformationTextHtml();
        break;
    case 2:
        // Message queues hold server text: never rich text.
        Entry.visible = Texts.isGameMessageVisible();
        Entry.text = Texts.gameMessageText();
        Entry.color = Texts.gameMessageColor();
        break;
    // Kind 3; the callers in this class pass only 0 to 3.
    default:
        Entry.visible = Texts.isPrivateMessageVisible();
        Entry.text = Texts.privateMessageText();
        Entry.color = Texts.privateMessageColor();
        break;
    }
    return Entry;
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry0() const
{
    return screenMessageEntry(0);
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry1() const
{
    return screenMessageEntry(1);
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry2() const
{
    return screenMessageEntry(2);
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry3() const
{
    return screenMessageEntry(3);
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::changedScreenMessageEntries()
{
    std::vector<TTextOverlayEntry> Changed;
    for (int Kind = 0; Kind < static_cast<int>(m_CachedEntries.size()); ++Kind) {
        TTextOverlayEntry Entry = screenMessageEntry(Kind);
        TTextOverlayEntry& Cached = m_CachedEntries.at(static_cast<std::size_t>(Kind));
        // Visibility is compared too, so a text that expires is reported once more with visible
        // false, which tells the overlay to hide it.
        if (Entry != Cached) {
            // The cache takes its copy before Entry is moved from below.
            Cached = Entry;
            Changed.push_back(std::move(Entry));
        }
    }
    return Changed;
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::speechBubbleEntries() const
{
    std::vector<TTextOverlayEntry> Entries;
    if (!m_pTextStorage->hasSpeechBubbles())
        return Entries;
    const int Count = m_pTextStorage->speechBubbleCount();
    for (int Index = 0; Index < Count; ++Index) {
        const auto pBubble = m_pTextStorage->speechBubble(static_cast<unsigned>(Index));
        // A bubble without lines would otherwise yield an entry holding just its header.
        if (pBubble->lines().empty())
            continue;
        QStringList Texts;
        if (!pBubble->header().isEmpty())
            Texts.append(pBubble->header());
        // Every line held, also one cleared a moment ago: it goes at the next update.
        for (const auto& Line : pBubble->lines())
            Texts.append(Line.text);
        // Header and lines become one text, so a header with two lines gives three rows at a
        // single anchor. The last field stays false because the lines are raw speech that must not
        // be read as markup.
        Entries.push_back(TTextOverlayEntry { SpeechBubbleKind, true, Texts.join(QLatin1Char('\n')),
            pBubble->color(), bubbleAnchor(pBubble->position()), false });
    }
    return Entries;
}

bool TTextOverlayRenderProvider::anchoredRichTextsEnabled() const
{
    return m_pTextStorage->hasVisibleNpcSpeechBubble();
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::anchoredRichTextEntries() const
{
    std::vector<TTextOverlayEntry> Entries;
    if (!anchoredRichTextsEnabled())
        return Entries;
    const int Count = m_pTextStorage->npcSpeechBubbleCount();
    for (int Index = 0; Index < Count; ++Index) {
        const TNpcSpeechBubble& Bubble = m_pTextStorage->npcSpeechBubble(static_cast<unsigned>(Index));
        // An NPC bubble stays open between answers, so an open one may have nothing to show.
        if (!Bubble.current().isVisible)
            continue;
        // Marked as rich text because displayText returns markup. The colour comes from the
        // current answer, not from bubbleColor().
        Entries.push_back(TTextOverlayEntry { SpeechBubbleKind, true, Bubble.displayText(), Bubble.current().color,
            bubbleAnchor(Bubble.position()), true });
    }
    return Entries;
}

} // namespace zarno::chat
