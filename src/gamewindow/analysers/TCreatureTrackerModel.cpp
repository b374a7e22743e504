#include "gamewindow/analysers/TCreatureTrackerModel.h"

namespace zarno::gamewindow {

TCreatureTrackerModel::TCreatureTrackerModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TCreatureTrackerModel::~TCreatureTrackerModel() = default;

int TCreatureTrackerModel::rowCount(const QModelIndex& /*Parent*/) const
{
    // The list is filled once the session reports its entries; until then it is empty.
    return 0;
}

QVariant TCreatureTrackerModel::data(const QModelIndex& /*Index*/, int /*Role*/) const
{
    return QVariant();
}

void TCreatureTrackerModel::updateWithTimestamp(::shared::TMilliseconds Now)
{
    if (Now == m_CurrentTime) {
        return;
    }
    m_CurrentTime = Now;
    const int Rows = rowCount();
    if (Rows > 0) {
        Q_EMIT dataChanged(index(0), index(Rows - 1));
    }
}

} // namespace zarno::gamewindow
