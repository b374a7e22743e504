#pragma once

#include "bossbestiary/TBosstiaryRecords.h"

#include <QObject>

#include <vector>

namespace zarno::bossbestiary {

// The session's bosstiary as the server last sent it: kill thresholds and boss points per category and level, the
// bosses with the player's kills, the dialog's filter and the boss slots. Nothing is saved. GUI thread only.
class TBosstiaryStorage : public QObject
{
    Q_OBJECT

public:
    TBosstiaryStorage();
    ~TBosstiaryStorage() override;

    const TBosstiaryTable& unlockKillRequirements() const { return m_UnlockKillRequirements; }
    // Stores and announces only a changed table.
    virtual void setUnlockKillRequirements(const TBosstiaryTable& Requirements);
    const TBosstiaryTable& bossPointsGranted() const { return m_BossPointsGranted; }
    virtual void setBossPointsGranted(const TBosstiaryTable& Points);

    const std::vector<TBosstiaryEntry>& bosstiaryEntries() const { return m_BosstiaryEntries; }
    // Replaces the list, sorts it and always announces it.
    virtual void setBosstiaryEntries(std::vector<TBosstiaryEntry> Entries);

    const TBosstiaryFilter& filter() const { return m_Filter; }
    // Stores and announces the entries as changed only when the filter differs.
    virtual void setFilter(const TBosstiaryFilter& Filter);
    // Copies of the entries the filter lets through, in the list's order.
    std::vector<TBosstiaryEntry> getFilteredEntries() const;
    // Empties the list and puts the filter back to its default without a signal: the leaving dialog is the only
    // reader and rebuilds itself on its next show.
    void clearEntriesAndFilterQuietly();

    const TBossSlotsData& bossSlots() const { return m_BossSlots; }
    // Stores and announces only when any value differs.
    virtual void setBossSlotsData(const TBossSlotsData& BossSlots);

Q_SIGNALS:
    void unlockKillRequirementsChanged();
    void bossPointsGrantedChanged();
    void bosstiaryEntriesChanged();
    void bossSlotsMessageData();

private:
    TBosstiaryTable m_UnlockKillRequirements {};
    TBosstiaryTable m_BossPointsGranted {};
    std::vector<TBosstiaryEntry> m_BosstiaryEntries;
    TBosstiaryFilter m_Filter;
    TBossSlotsData m_BossSlots;
};

} // namespace zarno::bossbestiary
