/*
 * Turns the state of the text storage into overlay entries. Screen messages are reported as
 * differences: each slot's entry is rebuilt, compared with a cached one and returned only if it
 * changed, so a reported change is not reported again. Speech bubbles have no cache, and every
 * call returns the full list. The storage is used without a check and must not be null.
 */
#include "chat/TTextOverlayRenderProvider.h"

#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TTextStorage.h"

namespace zarno::chat {

namespace {

constexpr qint32 SPEECH_BUBBLE_KIND = 4;
constexpr qint32 SUBFIELDS_PER_FIELD = 32;

} // namespace

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
    // The cache starts with hidden, empty entries, so the first poll reports just the slots that
    // differ from that.
    for (qint32 Kind = 0; Kind < static_cast<qint32>(m_CachedEntries.size()); ++Kind) {
        m_CachedEntries.at(static_cast<std::size_t>(Kind)) = TTextOverlayEntry { Kind, false, QString(),
            QColor(Qt::transparent), zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0), false };
    }
}

TTextOverlayEntry TTextOverlayRenderProvider::screenMessageEntry(int Kind) const
{
    TTextOverlayEntry Entry;
    Entry.kind = Kind;
    Entry.visible = m_pTextStorage->isScreenMessageActive(Kind);
    Entry.text = m_pTextStorage->screenMessageText(Kind);
    Entry.color = m_pTextStorage->screenMessageColor(Kind);
    Entry.position = zarno::worldmap::TWorldMapSubfieldCoordinate(0, 0, 0);
    // Only kinds 0 and 1 can be rich text; for the others the storage is not asked.
    Entry.isHtml = Kind <= 1 && m_pTextStorage->isScreenMessageRichText(Kind);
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
    for (int Kind = 0; Kind < TTextStorage::ScreenMessageSlotCount; ++Kind) {
        TTextOverlayEntry Entry = screenMessageEntry(Kind);
        // The cache needs an element for every slot, as at() throws beyond its end.
        TTextOverlayEntry& Cached = m_CachedEntries.at(static_cast<std::size_t>(Kind));
        if (Entry != Cached) {
            // Copied before the move below, which would leave nothing reliable to cache.
            Cached = Entry;
            Changed.push_back(std::move(Entry));
        }
    }
    return Changed;
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::speechBubbleEntries() const
{
    std::vector<TTextOverlayEntry> Entries;
    if (!m_pTextStorage->hasSpeechBubbles()) {
        return Entries;
    }
    const int Count = m_pTextStorage->speechBubbleCount();
    for (int Index = 0; Index < Count; ++Index) {
        const auto pBubble = m_pTextStorage->speechBubble(Index);
        if (!pBubble) {
            continue;
        }
        const QStringList Lines = pBubble->lines();
        // A bubble without lines is skipped, so a heading never appears alone.
        if (Lines.isEmpty()) {
            continue;
        }
        QString Text = pBubble->heading();
        if (!Text.isEmpty()) {
            Text += QLatin1Char('\n');
        }
        Text += Lines.join(QLatin1Char('\n'));
        // Horizontally the middle of the field, vertically its top edge.
        const auto Field = pBubble->coordinate();
        // Field x 100, y 50 gives subfield x 100 * 32 + 16 = 3216 and y 50 * 32 = 1600.
        const zarno::worldmap::TWorldMapSubfieldCoordinate Position(
            Field.x * SUBFIELDS_PER_FIELD + SUBFIELDS_PER_FIELD / 2, Field.y * SUBFIELDS_PER_FIELD, Field.z);
        Entries.push_back(TTextOverlayEntry { SPEECH_BUBBLE_KIND, true, Text, pBubble->color(), Position, false });
    }
    return Entries;
}

} // namespace zarno::chat
