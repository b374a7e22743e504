#pragma once

#include "prey/TPreyHuntingTaskRaceInfo.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The races a hunting-task slot offers, with the amounts and the lowest and highest rewards of each.
class TPreyHuntingTaskRaceInfoModel
    : public ::shared::TSimpleVectorAbstractListModel<zarno::prey::TPreyHuntingTaskRaceInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SmallHuntAmountRole,
        BigHuntAmountRole,
        SmallHuntAmountMinimumRewardRole,
        BigHuntAmountMinimumRewardRole,
        SmallHuntAmountMaximumRewardRole,
        BigHuntAmountMaximumRewardRole,
        BigHuntAmountUnlockedRole,
        IsPreySelectedRole,
    };

    explicit TPreyHuntingTaskRaceInfoModel(QObject* pParent = nullptr);
    ~TPreyHuntingTaskRaceInfoModel() override;

    QHash<int, QByteArray> roleNames() const override;
    // A row without the rewards of ratings 1 and 5 (a running task sent without a race) answers nothing.
    QVariant itemData(const zarno::prey::TPreyHuntingTaskRaceInfo& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
