/*
 * Offers the button actions to QML views as a flat list whose single named role, "buttonId",
 * carries the action's number.
 */
#include "gamewindow/sidebars/TButtonBarModel.h"

namespace zarno::gamewindow {

TButtonBarModel::TButtonBarModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<EButtonBarAction>(pParent)
{
}

TButtonBarModel::~TButtonBarModel() = default;

int TButtonBarModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ::shared::TSimpleVectorAbstractListModel<EButtonBarAction>::rowCount(Parent);
}

QHash<int, QByteArray> TButtonBarModel::roleNames() const
{
    return { { ButtonIdRole, QByteArrayLiteral("buttonId") } };
}

QVariant TButtonBarModel::itemData(const EButtonBarAction& Item, int Role) const
{
    // Other roles, Qt::DisplayRole among them, get an invalid QVariant.
    if (Role != ButtonIdRole) {
        return QVariant();
    }
    // Passed as int, so that QML needs no registered enum type.
    return static_cast<int>(Item);
}

} // namespace zarno::gamewindow
