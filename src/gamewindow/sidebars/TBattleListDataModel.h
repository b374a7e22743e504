#pragma once

#include "creatures/TBattleListDrawCommand.h"

#include <QAbstractListModel>

#include <vector>

namespace zarno::gamewindow {

// The creatures of all battle lists, one row per creature in ascending creature id. Every list shows these rows
// through a view of its own. A new set of rows is merged in so that the views learn exactly which rows came, went
// or changed, and which of their values.
class TBattleListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        CreatureIdRole = Qt::UserRole + 1,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureOutfitIsObjectRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIdRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    explicit TBattleListDataModel(QObject* pParent = nullptr);
    ~TBattleListDataModel() override;

    void updateDrawCommands(const std::vector<zarno::creatures::TBattleListDrawCommand>& DrawCommands);
    const std::vector<zarno::creatures::TBattleListDrawCommand>& rows() const { return m_Rows; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void updateRow(int Row, const zarno::creatures::TBattleListDrawCommand& DrawCommand);

    std::vector<zarno::creatures::TBattleListDrawCommand> m_Rows;
};

} // namespace zarno::gamewindow
