#include "gamewindow/sidebars/TButtonBarModel.h"

namespace zarno::gamewindow {

TButtonBarModel::TButtonBarModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<TButtonBarController::EButtons>(pParent)
{
}

TButtonBarModel::~TButtonBarModel() = default;

int TButtonBarModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid()
        ? 0
        : ::shared::TSimpleVectorAbstractListModel<TButtonBarController::EButtons>::rowCount(Parent);
}

QHash<int, QByteArray> TButtonBarModel::roleNames() const
{
    return { { ButtonIdRole, QByteArrayLiteral("buttonId") } };
}

QVariant TButtonBarModel::itemData(const TButtonBarController::EButtons& Item, int Role) const
{
    if (Role != ButtonIdRole) {
        return QVariant();
    }
    return static_cast<int>(Item);
}

} // namespace zarno::gamewindow
