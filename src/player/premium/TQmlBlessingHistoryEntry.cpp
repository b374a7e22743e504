/*
 * Holds one history event as it was received and formats its timestamp at each read, so the stored
 * number stays raw and no text is cached.
 */
#include "player/premium/TQmlBlessingHistoryEntry.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::game {

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(quint32 Timestamp, int EventType, const QString& Description)
    : m_Timestamp(Timestamp)
    , m_EventType(EventType)
    , m_Description(Description)
{
}

TQmlBlessingHistoryEntry::~TQmlBlessingHistoryEntry() = default;

QString TQmlBlessingHistoryEntry::timestamp() const
{
    return zarno::shared::formatTimestamp(m_Timestamp, true);
}

} // namespace zarno::game
