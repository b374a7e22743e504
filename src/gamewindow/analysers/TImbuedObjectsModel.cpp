#include "gamewindow/analysers/TImbuedObjectsModel.h"

namespace zarno::gamewindow {

TImbuedObjectsModel::TImbuedObjectsModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TImbuedObjectsModel::~TImbuedObjectsModel() = default;

int TImbuedObjectsModel::rowCount(const QModelIndex& /*Parent*/) const
{
    // The list is filled once the session reports its entries; until then it is empty.
    return 0;
}

QVariant TImbuedObjectsModel::data(const QModelIndex& /*Index*/, int /*Role*/) const
{
    return QVariant();
}

void TImbuedObjectsModel::updateWithTimestamp(::shared::TMilliseconds Now)
{
    if (Now == m_LastUpdateTime) {
        return;
    }
    m_LastUpdateTime = Now;
    const int Rows = rowCount();
    if (Rows > 0) {
        Q_EMIT dataChanged(index(0), index(Rows - 1));
    }
}

} // namespace zarno::gamewindow
