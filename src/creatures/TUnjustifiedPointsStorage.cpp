/*
 * Holds the latest unjustified-kill counters and the number of open PvP situations for readers to
 * poll. The two setters overwrite their own part and raise the same signal, so a listener cannot
 * tell which part changed and should read again whatever it shows.
 */
#include "creatures/TUnjustifiedPointsStorage.h"

namespace zarno::creatures {

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage() = default;

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

quint8 TUnjustifiedPointsStorage::getDayProgress() const
{
    return m_DayProgress;
}

quint8 TUnjustifiedPointsStorage::getDayKillsToNextSkull() const
{
    return m_DayKillsToNextSkull;
}

quint8 TUnjustifiedPointsStorage::getWeekProgress() const
{
    return m_WeekProgress;
}

quint8 TUnjustifiedPointsStorage::getWeekKillsToNextSkull() const
{
    return m_WeekKillsToNextSkull;
}

quint8 TUnjustifiedPointsStorage::getMonthProgress() const
{
    return m_MonthProgress;
}

quint8 TUnjustifiedPointsStorage::getMonthKillsToNextSkull() const
{
    return m_MonthKillsToNextSkull;
}

quint8 TUnjustifiedPointsStorage::getSkullDuration() const
{
    return m_SkullDuration;
}

quint8 TUnjustifiedPointsStorage::getOpenPvpSituations() const
{
    return m_OpenPvpSituations;
}

void TUnjustifiedPointsStorage::setUnjustifiedPoints(quint8 DayProgress, quint8 DayKillsToNextSkull,
    quint8 WeekProgress, quint8 WeekKillsToNextSkull, quint8 MonthProgress, quint8 MonthKillsToNextSkull,
    quint8 SkullDuration)
{
    // All seven values are stored before the signal, so a directly connected listener never sees a
    // mix of old and new ones. It is raised even if nothing differs.
    m_DayProgress = DayProgress;
    m_DayKillsToNextSkull = DayKillsToNextSkull;
    m_WeekProgress = WeekProgress;
    m_WeekKillsToNextSkull = WeekKillsToNextSkull;
    m_MonthProgress = MonthProgress;
    m_MonthKillsToNextSkull = MonthKillsToNextSkull;
    m_SkullDuration = SkullDuration;
    Q_EMIT unjustifiedPointsDataChanged();
}

void TUnjustifiedPointsStorage::setOpenPvpSituations(quint8 OpenPvpSituations)
{
    // Leaves the kill counters untouched, so the two messages may arrive in either order.
    m_OpenPvpSituations = OpenPvpSituations;
    Q_EMIT unjustifiedPointsDataChanged();
}

} // namespace zarno::creatures
