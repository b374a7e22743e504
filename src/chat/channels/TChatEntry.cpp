/*
 * Builds chat lines in layers: talk starts from withSpeaker, which starts from plain, and loot
 * starts from plain as well. Each layer fills in its extra fields and overwrites the type left by
 * the layer below.
 */
#include "chat/channels/TChatEntry.h"

namespace zarno::chat {

TChatEntry TChatEntry::plain(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    TChatEntry Entry;
    Entry.type = EChatEntryType::PLAIN;
    Entry.time = Time;
    Entry.color = Color;
    Entry.text = Text;
    return Entry;
}

TChatEntry TChatEntry::withSpeaker(
    const QDateTime& Time, const QColor& Color, const QString& Speaker, const QString& Text)
{
    TChatEntry Entry = plain(Time, Color, Text);
    Entry.type = EChatEntryType::WITH_SPEAKER;
    Entry.speaker = Speaker;
    return Entry;
}

TChatEntry TChatEntry::talk(const QDateTime& Time, const QColor& Color, const QString& Speaker, quint16 Level,
    bool Traded, const QString& Text, quint32 StatementId)
{
    TChatEntry Entry = withSpeaker(Time, Color, Speaker, Text);
    // Has to come after the withSpeaker call, which leaves the type at WITH_SPEAKER.
    Entry.type = EChatEntryType::TALK;
    Entry.level = Level;
    Entry.traded = Traded;
    Entry.statementId = StatementId;
    return Entry;
}

TChatEntry TChatEntry::loot(const QDateTime& Time, const QColor& Color, const QString& Text)
{
    TChatEntry Entry = plain(Time, Color, Text);
    // Only the type tells a loot line from a plain one.
    Entry.type = EChatEntryType::LOOT;
    return Entry;
}

} // namespace zarno::chat
