/*
 * Maps each race record to the named roles that QML delegates read, and announces a changed count
 * when rows come or go.
 */
#include "gamewindow/prey/TPreyBestiarySelectionModel.h"

namespace zarno::gamewindow {

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property reads rowCount, so its notify signal is tied to the base model's own row
    // signals.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyBestiarySelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyBestiarySelectionModel::rowCountChanged);
}

TPreyBestiarySelectionModel::~TPreyBestiarySelectionModel() = default;

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { IsHuntingTaskSelectedRole, "isHuntingTaskSelected" } };
}

QVariant TPreyBestiarySelectionModel::itemData(const TBestiarySelectionInfo& Item, int Role) const
{
    switch (Role) {
    case IdRole:
        return Item.id;
    case NameRole:
        return Item.name;
    case IsHuntingTaskSelectedRole:
        return Item.isHuntingTaskSelected;
    // An unknown role gives an invalid QVariant, the usual answer of a Qt model.
    default:
        return {};
    }
}

} // namespace zarno::gamewindow
