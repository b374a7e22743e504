/*
 * Replaces the tracked boss list and signals the change, unless the new list equals the stored
 * one.
 */
#include "bossbestiary/TBossTrackerStorage.h"

#include <algorithm>

namespace zarno::bossbestiary {

namespace {

bool sameBossTrackingEntry(const TBossTrackingEntry& Left, const TBossTrackingEntry& Right)
{
    return Left.raceId == Right.raceId && Left.name == Right.name && Left.outfit() == Right.outfit()
        && Left.cooldownEnd == Right.cooldownEnd;
}

} // namespace

TBossTrackerStorage::TBossTrackerStorage()
    : QObject(nullptr)
{
}

TBossTrackerStorage::~TBossTrackerStorage() = default;

void TBossTrackerStorage::setBossEntries(std::vector<TBossTrackingEntry> Entries)
{
    // Passing both end iterators makes lists of different length unequal without reading past the
    // shorter one.
    if (std::equal(Entries.begin(), Entries.end(), m_BossEntries.begin(), m_BossEntries.end(), sameBossTrackingEntry)) {
        return;
    }
    // Stored before the signal, so directly connected listeners already read the new list.
    m_BossEntries = std::move(Entries);
    Q_EMIT bossEntriesChanged();
}

} // namespace zarno::bossbestiary
