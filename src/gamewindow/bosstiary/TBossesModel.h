#pragma once

#include "bossbestiary/TBosstiaryRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The bosses of one bosstiary page with the kill requirements and boss points their rarity reads.
class TBossesModel : public ::shared::TSimpleVectorAbstractListModel<zarno::bossbestiary::TBosstiaryEntry>
{
    Q_OBJECT

public:
    enum ERoles
    {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        KillsRole,
        KillsForProwessRole,
        KillsForExpertiseRole,
        KillsForMasteryRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
        TrackedRole,
    };

    explicit TBossesModel(QObject* pParent = nullptr);
    ~TBossesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::bossbestiary::TBosstiaryEntry& Item, int Role) const override;

    // Each reports the roles that read the table changed on every row.
    void setUnlockKillRequirements(const zarno::bossbestiary::TBosstiaryTable& Requirements);
    void setBossPointsGranted(const zarno::bossbestiary::TBosstiaryTable& Points);

private:
    void reportRolesChanged(const QVector<int>& Roles);

    zarno::bossbestiary::TBosstiaryTable m_UnlockKillRequirements {};
    zarno::bossbestiary::TBosstiaryTable m_BossPointsGranted {};
};

} // namespace zarno::gamewindow
