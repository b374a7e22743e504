/*
 * Serves one page of boss entries to QML. Kill requirements and points depend on a boss's rarity,
 * not on the boss, so they are kept once as tables and looked up when a cell is read. A new table
 * therefore changes cells while the entries stay the same, and its setter has to report the roles
 * concerned.
 */
#include "gamewindow/bosstiary/TBossesModel.h"

namespace zarno::gamewindow {

TBossesModel::TBossesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TBossesModel::~TBossesModel() = default;

QHash<int, QByteArray> TBossesModel::roleNames() const
{
    // QML delegates bind to these strings: renaming one breaks them without a compile error.
    return {
        { BossRaceIdRole, "bossRaceId" },
        { NameRole, "name" },
        { KillsRole, "kills" },
        { KillsForProwessRole, "killsForProwess" },
        { KillsForExpertiseRole, "killsForExpertise" },
        { KillsForMasteryRole, "killsForMastery" },
        { BossRaritySourceRole, "bossRaritySource" },
        { BossRarityTooltipRole, "bossRarityTooltip" },
        { TrackedRole, "tracked" },
    };
}

QVariant TBossesModel::itemData(const zarno::bossbestiary::TBosstiaryEntry& Item, int Role) const
{
    // Looked up ahead of the switch because three roles share it; the others ignore it.
    const auto& Requirements = zarno::bossbestiary::gradeValuesOf(m_UnlockKillRequirements, Item.rarity);
    switch (Role) {
    case BossRaceIdRole:
        return static_cast<int>(Item.raceId);
    case NameRole:
        return Item.name;
    case KillsRole:
        return Item.kills;
    case KillsForProwessRole:
        return Requirements.prowess;
    case KillsForExpertiseRole:
        return Requirements.expertise;
    case KillsForMasteryRole:
        return Requirements.mastery;
    case BossRaritySourceRole:
        return zarno::bossbestiary::bossRarityIconPath(Item.rarity);
    case BossRarityTooltipRole:
        return zarno::bossbestiary::bossRarityTooltip(Item.rarity, m_BossPointsGranted);
    case TrackedRole:
        return Item.tracked;
    default:
        return QVariant();
    }
}

void TBossesModel::setUnlockKillRequirements(const zarno::bossbestiary::TBosstiaryTable& Requirements)
{
    // Stored before the report, since views may read the cells again while the signal is being
    // delivered.
    m_UnlockKillRequirements = Requirements;
    reportRolesChanged({ KillsForProwessRole, KillsForExpertiseRole, KillsForMasteryRole });
}

void TBossesModel::setBossPointsGranted(const zarno::bossbestiary::TBosstiaryTable& Points)
{
    m_BossPointsGranted = Points;
    // The points enter only the tooltip, so the other cells needn't be read again.
    reportRolesChanged({ BossRarityTooltipRole });
}

void TBossesModel::reportRolesChanged(const QVector<int>& Roles)
{
    const int Rows = rowCount();
    // Without rows there is no last index to name; 8 rows are reported as 0 to 7.
    if (Rows > 0) {
        Q_EMIT dataChanged(index(0), index(Rows - 1), Roles);
    }
}

} // namespace zarno::gamewindow
