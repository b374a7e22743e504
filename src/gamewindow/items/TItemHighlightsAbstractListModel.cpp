/*
 * Supplies QML with the fields of each THighlightItem by role name, and turns row insertions and
 * removals into notifications for the count property.
 */
#include "gamewindow/items/TItemHighlightsAbstractListModel.h"

namespace zarno::gamewindow {

TItemHighlightsAbstractListModel::TItemHighlightsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count is computed by rowCount and not stored, so these two signals are what tells a QML
    // binding to read it again.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TItemHighlightsAbstractListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TItemHighlightsAbstractListModel::rowCountChanged);
}

TItemHighlightsAbstractListModel::~TItemHighlightsAbstractListModel() = default;

QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { DescriptionRole, "description" }, { AmountRole, "amount" },
        { UpgradeTierRole, "upgradetier" } };
}

QVariant TItemHighlightsAbstractListModel::itemData(const THighlightItem& Item, int Role) const
{
    switch (Role) {
    case IdRole:
        return static_cast<uint>(Item.ObjectTypeId);
    case NameRole:
        return Item.Name;
    case DescriptionRole:
        return Item.Description;
    case AmountRole:
        return static_cast<uint>(Item.Amount);
    case UpgradeTierRole:
        return static_cast<uint>(Item.UpgradeTier);
    default:
        // Roles without a field, such as Qt::DisplayRole, give an invalid QVariant.
        return QVariant();
    }
}

} // namespace zarno::gamewindow
