#pragma once

#include "bossbestiary/TBossTrackingEntry.h"

#include <QObject>

#include <vector>

namespace zarno::bossbestiary {

// The bosses whose cooldowns the player tracks, as the server last sent them. GUI thread only.
class TBossTrackerStorage : public QObject
{
    Q_OBJECT

public:
    TBossTrackerStorage();
    ~TBossTrackerStorage() override;

    const std::vector<TBossTrackingEntry>& bossEntries() const { return m_BossEntries; }
    // Entries are equal when race, name, cooldown end and the very same look object agree: a list with fresh
    // looks always replaces the stored one and is announced, an empty list only when the store was not empty.
    virtual void setBossEntries(std::vector<TBossTrackingEntry> Entries);

Q_SIGNALS:
    void bossEntriesChanged();

private:
    std::vector<TBossTrackingEntry> m_BossEntries;
};

} // namespace zarno::bossbestiary
