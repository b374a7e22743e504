/*
 * Offers each house item's fields to QML delegates under role names, with itemData answering for
 * one item and one role.
 */
#include "gamewindow/characterinfo/THouseItemModel.h"

namespace zarno::gamewindow {

THouseItemModel::THouseItemModel() = default;

THouseItemModel::~THouseItemModel() = default;

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    // Delegates bind to these strings, so renaming one breaks them without a compile error.
    return { { AppearanceTypeIDRole, "appearanceTypeID" }, { NameRole, "name" }, { CountRole, "count" } };
}

QVariant THouseItemModel::itemData(const zarno::cyclopedia::THouseItem& Item, int Role) const
{
    switch (Role) {
    case AppearanceTypeIDRole:
        return int(Item.appearanceTypeId);
    case NameRole:
        return Item.name;
    case CountRole:
        return Item.count;
    default:
        // Other roles, Qt::DisplayRole among them, get an invalid value.
        return QVariant();
    }
}

} // namespace zarno::gamewindow
