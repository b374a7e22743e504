/*
 * Holds the boss list, its filter, the two grade tables and the slot data, and signals changes to
 * the views. Setters store before they emit, so a directly connected slot already reads the new
 * value.
 */
#include "bossbestiary/TBosstiaryStorage.h"

namespace zarno::bossbestiary {

TBosstiaryStorage::TBosstiaryStorage()
    : QObject(nullptr)
{
}

TBosstiaryStorage::~TBosstiaryStorage() = default;

void TBosstiaryStorage::setUnlockKillRequirements(const TBosstiaryTable& Requirements)
{
    if (Requirements == m_UnlockKillRequirements) {
        return;
    }
    m_UnlockKillRequirements = Requirements;
    // getFilteredEntries reads this table too, so its result can change without
    // bosstiaryEntriesChanged.
    Q_EMIT unlockKillRequirementsChanged();
}

void TBosstiaryStorage::setBossPointsGranted(const TBosstiaryTable& Points)
{
    if (Points == m_BossPointsGranted) {
        return;
    }
    m_BossPointsGranted = Points;
    Q_EMIT bossPointsGrantedChanged();
}

void TBosstiaryStorage::setBosstiaryEntries(std::vector<TBosstiaryEntry> Entries)
{
    m_BosstiaryEntries = std::move(Entries);
    // Sorting once here is enough, as getFilteredEntries keeps this order.
    sortBosstiaryEntries(m_BosstiaryEntries);
    Q_EMIT bosstiaryEntriesChanged();
}

void TBosstiaryStorage::setFilter(const TBosstiaryFilter& Filter)
{
    if (Filter == m_Filter) {
        return;
    }
    m_Filter = Filter;
    // The list itself is unchanged, but the result of getFilteredEntries may differ.
    Q_EMIT bosstiaryEntriesChanged();
}

std::vector<TBosstiaryEntry> TBosstiaryStorage::getFilteredEntries() const
{
    std::vector<TBosstiaryEntry> Accepted;
    for (const auto& Entry : m_BosstiaryEntries) {
        if (bosstiaryFilterAccepts(m_Filter, Entry, m_UnlockKillRequirements)) {
            Accepted.push_back(Entry);
        }
    }
    return Accepted;
}

void TBosstiaryStorage::clearEntriesAndFilterQuietly()
{
    m_BosstiaryEntries.clear();
    // Setting a default filter after this emits nothing, as it equals the stored one.
    m_Filter = TBosstiaryFilter();
}

void TBosstiaryStorage::setBossSlotsData(const TBossSlotsData& BossSlots)
{
    if (BossSlots == m_BossSlots) {
        return;
    }
    m_BossSlots = BossSlots;
    Q_EMIT bossSlotsMessageData();
}

} // namespace zarno::bossbestiary
