#pragma once

#include "bossbestiary/TBosstiaryRecords.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The bosses the player may put into a boss slot, in the server's order.
class TAssignableBossModel : public ::shared::TSimpleVectorAbstractListModel<zarno::bossbestiary::TAssignableBoss>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERoles
    {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    explicit TAssignableBossModel(QObject* pParent = nullptr);
    ~TAssignableBossModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::bossbestiary::TAssignableBoss& Item, int Role) const override;

    int count() const { return rowCount(); }
    // Reports the tooltips of every row changed.
    void setBossPointsGranted(const zarno::bossbestiary::TBosstiaryTable& Points);

Q_SIGNALS:
    void rowCountChanged();

private:
    zarno::bossbestiary::TBosstiaryTable m_BossPointsGranted {};
};

} // namespace zarno::gamewindow
