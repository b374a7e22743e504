/*
 * Serves each outfit preset to QML as a whole JSON object, with an ownership flag that is read
 * from the object and not worked out here.
 */
#include "gamewindow/outfits/TOutfitPresetsModel.h"

namespace zarno::gamewindow {

TOutfitPresetsModel::TOutfitPresetsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Relayed as rowCountChanged, the signal that makes QML read count again.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TOutfitPresetsModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TOutfitPresetsModel::rowCountChanged);
}

TOutfitPresetsModel::~TOutfitPresetsModel() = default;

QHash<int, QByteArray> TOutfitPresetsModel::roleNames() const
{
    return { { JsonDataRole, "jsondata" }, { EverythingOwnedRole, "everythingowned" } };
}

QVariant TOutfitPresetsModel::itemData(const QJsonObject& Item, int Role) const
{
    switch (Role) {
    case JsonDataRole:
        return Item;
    case EverythingOwnedRole:
        // A missing key or one that is no boolean counts as not owned.
        return Item.value(QStringLiteral("everythingOwned")).toBool(false);
    default:
        return {};
    }
}

} // namespace zarno::gamewindow
