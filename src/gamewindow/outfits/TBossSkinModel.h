/*
 * Declares a list model whose rows are podium looks and whose columns of data are reached through
 * custom roles, with the row count offered to QML as a property.
 */
#pragma once

#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The looks a creature podium may show; the whole list is replaced at each opening.
class TBossSkinModel : public ::shared::TSimpleVectorAbstractListModel<zarno::game::TBossSkinData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        // One above Qt::UserRole (256), clear of Qt's own roles; the rest count up from here, so
        // RaceRole is 267.
        OutfitIDRole = 257,
        OutfitNameRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        IsObjectOutfitRole,
        RaceRole,
    };

    explicit TBossSkinModel(QObject* pParent = nullptr);
    ~TBossSkinModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::game::TBossSkinData& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
