/*
 * Supplies the role names that QML delegates bind to and picks the matching field out of one
 * record; a role other than these two yields an invalid QVariant.
 */
#include "gamewindow/characterinfo/TSimpleNameAndCountModel.h"

namespace zarno::gamewindow {

TSimpleNameAndCountModel::TSimpleNameAndCountModel() = default;

TSimpleNameAndCountModel::~TSimpleNameAndCountModel() = default;

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    return { { NameRole, "name" }, { CountRole, "count" } };
}

QVariant TSimpleNameAndCountModel::itemData(const zarno::cyclopedia::TNameAndCount& Item, int Role) const
{
    switch (Role) {
    case NameRole:
        return Item.name;
    case CountRole:
        return Item.count;
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
