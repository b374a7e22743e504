#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"

namespace zarno::gamewindow {

TCreatureTrackerSortProxyModel::TCreatureTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_CreatureTrackerModel);
    sort(0);
}

TCreatureTrackerSortProxyModel::~TCreatureTrackerSortProxyModel()
{
    // The source is a member and goes before the base: the proxy lets go of it first.
    setSourceModel(nullptr);
}

} // namespace zarno::gamewindow
