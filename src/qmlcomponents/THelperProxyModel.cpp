/*
 * Turns one row of the source model into a map that QML can read by role name. The lookups by name
 * and by row number both go through sourceItemData, so they give an invalid value in the same
 * cases.
 */
#include "qmlcomponents/THelperProxyModel.h"

#include <QVariantMap>

namespace zarno::qmlcomponents {

THelperProxyModel::THelperProxyModel(QObject* pParent)
    : QIdentityProxyModel(pParent)
{
}

THelperProxyModel::~THelperProxyModel() = default;

QVariant THelperProxyModel::sourceItemData(QModelIndex pSourceModelIndex) const
{
    const QModelIndex Mapped = mapFromSource(pSourceModelIndex);
    if (!Mapped.isValid() || sourceModel() == nullptr) {
        return QVariant();
    }
    QVariantMap Row;
    const QHash<int, QByteArray> Roles = sourceModel()->roleNames();
    for (auto Role = Roles.constBegin(); Role != Roles.constEnd(); ++Role) {
        // The map is keyed by name, so a role without one could not be looked up.
        if (!Role.value().isEmpty()) {
            Row.insert(QString::fromUtf8(Role.value()), data(Mapped, Role.key()));
        }
    }
    return Row;
}

QVariant THelperProxyModel::sourceDataByName(QModelIndex pSourceModelIndex, QString RoleName) const
{
    const QVariant Row = sourceItemData(pSourceModelIndex);
    // Builds the map of the whole row for one value; to read several roles, fetch the row once. An
    // unknown role name gives an invalid value.
    return Row.isValid() ? Row.toMap().value(RoleName) : QVariant();
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    if (sourceModel() == nullptr) {
        return QVariant();
    }
    // Relies on the source model to return an invalid index for a row it does not have.
    return sourceItemData(sourceModel()->index(RowIndex, 0));
}

} // namespace zarno::qmlcomponents
