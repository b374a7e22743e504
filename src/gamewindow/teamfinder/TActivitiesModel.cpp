/*
 * Offers a list of activities to Qt views as named roles, and to C++ code as whole entries through
 * activityAt.
 */
#include "gamewindow/teamfinder/TActivitiesModel.h"

#include <stdexcept>

namespace zarno::gamewindow {

TActivitiesModel::TActivitiesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel<TActivity>(pParent)
{
}

TActivitiesModel::~TActivitiesModel() = default;

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return { { TypeRole, "type" }, { TypeNameRole, "typeName" }, { NameRole, "name" }, { AliasRole, "alias" } };
}

QVariant TActivitiesModel::itemData(const TActivity& Item, int Role) const
{
    switch (Role) {
    case TypeRole:
        return zarno::teamfinder::activityType(Item.activity);
    case TypeNameRole:
        // The colon is part of the role's text, so code that sorts or searches by this role sees
        // it too.
        return QStringLiteral("%1:").arg(Item.typeName);
    case NameRole:
        return Item.name;
    case AliasRole:
        return Item.alias;
    default:
        return QVariant();
    }
}

const TActivity& TActivitiesModel::activityAt(int Row) const
{
    // Row -1, which an invalid index reports, is refused here as well; with 3 entries, rows 0 to 2
    // pass.
    if (Row < 0 || static_cast<size_t>(Row) >= items().size()) {
        throw std::runtime_error("Index out of bound in TActivitiesModel");
    }
    return items()[static_cast<size_t>(Row)];
}

} // namespace zarno::gamewindow
