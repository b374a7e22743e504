#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// One object type counted by the loot and waste analyser: its pieces per minute (oldest first, the newest element
// being the running minute), its price per piece and its total since it was first counted.
class TGainWasteEntry
{
public:
    // 60 minutes of history plus the 15 the oldest hourly rate of the graph smooths over.
    static constexpr int MinuteCountCapacity = 75;
    // A new entry starts with this many empty minutes before its running one.
    static constexpr int LeadingEmptyMinutes = 15;

    // The first amount is the count of a cumulative object, else 1.
    TGainWasteEntry(std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance, QString Name);

    // A new running minute; the oldest drops out when the capacity is reached.
    void startMinute();
    // Pieces counted in the running minute.
    void addToRunningMinute(qint32 Amount);

    std::shared_ptr<zarno::appearances::TAppearanceInstance> instance;
    std::deque<qint32> minuteCounts;
    quint64 price = 0;
    qint32 totalCount = 0;
    quint16 objectType = 0;
    QString name;
};

} // namespace zarno::cyclopedia
