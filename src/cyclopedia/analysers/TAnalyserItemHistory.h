#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// One item counted by the loot and waste analyser: its pieces per minute (oldest first, the newest bucket being the
// running minute), its gold value per piece and its total since it was first seen.
class TAnalyserItemHistory
{
public:
    // 60 minutes of history plus the 15 the oldest smoothed point of the graph reaches back over.
    static constexpr int MinuteCountCapacity = 75;
    // A new item starts with this many empty minutes before its running one.
    static constexpr int LeadingEmptyMinutes = 15;

    // The first count is the stack count of a cumulative item, else 1.
    TAnalyserItemHistory(std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance, QString Name);

    // A new running minute; the oldest drops out when the ring is full.
    void startMinute();
    // Pieces counted in the running minute.
    void addToRunningMinute(qint32 Amount);
    // The buckets after the 15 oldest: the last hour with a full ring, everything since the item was first seen
    // before that.
    int countOfLastHour() const;

    std::shared_ptr<zarno::appearances::TAppearanceInstance> instance;
    std::deque<qint32> minuteCounts;
    // Gold value of one piece (the unit value).
    quint64 price = 0;
    qint32 totalCount = 0;
    // The appearance type id.
    quint16 objectType = 0;
    QString name;
};

// The gain and waste storage's name for the same record.
using TGainWasteEntry = TAnalyserItemHistory;

} // namespace zarno::cyclopedia
