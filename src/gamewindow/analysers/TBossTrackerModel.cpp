#include "gamewindow/analysers/TBossTrackerModel.h"

namespace zarno::gamewindow {

TBossTrackerModel::TBossTrackerModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TBossTrackerModel::~TBossTrackerModel() = default;

int TBossTrackerModel::rowCount(const QModelIndex& /*Parent*/) const
{
    // The list is filled once the session reports its entries; until then it is empty.
    return 0;
}

QVariant TBossTrackerModel::data(const QModelIndex& /*Index*/, int /*Role*/) const
{
    return QVariant();
}

void TBossTrackerModel::setCurrentTime(::shared::TMilliseconds Now)
{
    if (Now == m_CurrentTimeMs) {
        return;
    }
    m_CurrentTimeMs = Now;
    const int Rows = rowCount();
    if (Rows > 0) {
        Q_EMIT dataChanged(index(0), index(Rows - 1));
    }
}

} // namespace zarno::gamewindow
