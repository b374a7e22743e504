/*
 * Wraps a copy of one history record for display and turns its time into text on request.
 */
#include "dailyreward/TQmlDailyRewardHistoryEntry.h"

#include "shared/text/DateTimeFormatting.h"

namespace zarno::dailyreward {

TQmlDailyRewardHistoryEntry::TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& Entry, QObject* pParent)
    : QObject(pParent)
    , m_Entry(Entry)
{
}

TQmlDailyRewardHistoryEntry::~TQmlDailyRewardHistoryEntry() = default;

QString TQmlDailyRewardHistoryEntry::timestamp() const
{
    // Nothing is cached, so each read formats the stored time anew.
    return zarno::shared::formatTimestamp(m_Entry.timestamp, true);
}

} // namespace zarno::dailyreward
