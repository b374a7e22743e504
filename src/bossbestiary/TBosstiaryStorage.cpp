#include "bossbestiary/TBosstiaryStorage.h"

#include <algorithm>

namespace zarno::bossbestiary {

void sortBosstiaryEntries(std::vector<TBosstiaryEntry>& Entries)
{
    std::sort(Entries.begin(), Entries.end(), [](const TBosstiaryEntry& Left, const TBosstiaryEntry& Right) {
        const bool LeftUnkilled = Left.kills == 0;
        const bool RightUnkilled = Right.kills == 0;
        if (LeftUnkilled != RightUnkilled) {
            return RightUnkilled;
        }
        return Left.name < Right.name;
    });
}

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
    sortBosstiaryEntries(m_BosstiaryEntries);
    Q_EMIT bosstiaryEntriesChanged();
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
