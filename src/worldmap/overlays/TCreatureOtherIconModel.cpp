/*
 * Gives QML named access to the icon entries: roleNames publishes three roles and itemData answers
 * them from a single entry, so a new role needs a line in both.
 */
#include "worldmap/overlays/TCreatureOtherIconModel.h"

namespace zarno::worldmap {

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TCreatureOtherIconModel::~TCreatureOtherIconModel() = default;

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return {
        { ImageRole, QByteArrayLiteral("image") },
        { ValueRole, QByteArrayLiteral("value") },
        { ShowValueRole, QByteArrayLiteral("showValue") },
    };
}

QVariant TCreatureOtherIconModel::itemData(const TQmlCreatureOtherIconEntry& Item, int Role) const
{
    switch (Role) {
    case ImageRole:
        return Item.image;
    case ValueRole:
        return Item.value;
    case ShowValueRole:
        return Item.showValue;
    // An unknown role gives an invalid QVariant.
    default:
        return QVariant();
    }
}

} // namespace zarno::worldmap
